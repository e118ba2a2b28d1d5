#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard::cli {

// Writes data into the file at path, new or replacing a regular file that
// is there (a map drawn again): anything else there (a folder, a link, a
// pipe, a device) is refused and left alone, so that no output goes
// through a link or into something that is not a file. The bytes go into a
// new file beside it first, made where nothing is, onto the disk, and then
// take path's name in one step, so that a crash or a full disk leaves the
// old file or the new one at path, never a part of either; a spare that a
// failure leaves is removed.
Status WriteOutputFile(const std::string& path, const std::string& data, FileSystem& files);

}  // namespace pitboard::cli
