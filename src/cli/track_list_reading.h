#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard::cli {

// The paths of the track list at path, read as the window's Open reads it
// (reading each circuit into info); refuses a name that does not end in
// "trk", a file that cannot be read and one that is no valid track list.
std::vector<std::string> ReadTrackListPaths(const std::string& path, const Language& language,
                                            TrackInfo& info, const FileSystem& files);

}  // namespace pitboard::cli
