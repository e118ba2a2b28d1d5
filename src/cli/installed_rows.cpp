/*
 * Prints circuit rows, read from the game or given by the caller, by way of one shared function.
 */
#include "cli/installed_rows.h"

#include "game/installed_set.h"

namespace pitboard::cli {

void PrintInstalledRows(const GameFolder& game, const Language& language, TrackInfo& info,
                        CommandContext& context) {
  PrintRows(ReadActualSet(game.GameDir, info, language, context.files), context);
}

void PrintRows(const std::vector<CircuitRow>& rows, CommandContext& context) {
  // The lines are gathered first and handed over in one call, even when there are none.
  std::vector<Line> lines;
  lines.reserve(rows.size());
  for (const CircuitRow& row : rows) lines.emplace_back(CircuitText{row.text});
  context.terminal.PrintLines(lines);
}

}  // namespace pitboard::cli
