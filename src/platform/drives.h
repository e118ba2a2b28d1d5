#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pitboard::platform {

// The folders that the drive list offers: the drives' roots on Windows
// ("C:\"); elsewhere the file system's root "/", the user's home folder and
// the mounted volumes.
std::vector<std::string> DriveRoots();

// The mount points of a mounts table (the text of /proc/self/mounts) that a
// player takes for volumes of their own, those under /media, /mnt and
// /run/media, in the table's order, with the table's octal escapes ("\040"
// for a blank) decoded.
std::vector<std::string> MountedVolumes(std::string_view mountsTable);

}  // namespace pitboard::platform
