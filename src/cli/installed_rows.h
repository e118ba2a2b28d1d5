#pragma once

#include <vector>

#include "cli/command_context.h"
#include "game/game_folder.h"
#include "tracks/circuit_row.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard::cli {

// Prints the 16 rows of the game's installed set as the window's list shows
// them, in UTF-8 with control characters escaped; info carries the readings from one row to the
// next.
void PrintInstalledRows(const GameFolder& game, const Language& language, TrackInfo& info,
                        CommandContext& context);

// Prints the texts of rows, one line each, in UTF-8.
void PrintRows(const std::vector<CircuitRow>& rows, CommandContext& context);

}  // namespace pitboard::cli
