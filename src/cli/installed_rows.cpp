/*
 * Writes circuit rows to the context's output, either handed in or read from the game folder
 * first. Both ways end in PrintRows, so the escaping is the same.
 */
#include "cli/installed_rows.h"

#include "game/installed_set.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {

void PrintInstalledRows(const GameFolder& game, const Language& language, TrackInfo& info,
                        CommandContext& context) {
  PrintRows(ReadActualSet(game.GameDir, info, language, context.files), context);
}

void PrintRows(const std::vector<CircuitRow>& rows, CommandContext& context) {
  for (const CircuitRow& row : rows) context.out << ShownText(row.text) << '\n';
}

}  // namespace pitboard::cli
