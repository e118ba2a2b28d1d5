#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tracks/circuit_row.h"
#include "tracks/dictionary.h"
#include "tracks/game_circuits.h"
#include "tracks/track_info.h"

namespace pitboard {

// One slot, and one track file, for each circuit of the game's season.
inline constexpr int kSlotCount = static_cast<int>(kSeasonSize);

// The rows of the installed set list: for each of the 16 track files in
// order, what reading it into info found and the list item text after it; a
// missing file sets Name to "Missing File" and keeps the other fields of the
// reading before.
std::vector<CircuitRow> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                      const Language& language, const FileSystem& files);

// The same, where what some track files hold is known (an installation has
// just written them): the track file of slot k is read from known[k - 1]
// when that is set, and from disk otherwise.
std::vector<CircuitRow> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                      const Language& language, const FileSystem& files,
                                      const std::array<const std::string*, kSlotCount>& known);

}  // namespace pitboard
