#pragma once

#include <array>
#include <string>

#include "platform/file_system.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard {

inline constexpr int kSlotCount = 16;

// The rows of the installed set list: for each of the 16 track files, the
// list item text after reading it into info; a missing file sets Name to
// "Missing File" and keeps the other fields of the reading before.
std::array<std::string, kSlotCount> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                                  const Language& language,
                                                  const FileSystem& files);

}  // namespace pitboard
