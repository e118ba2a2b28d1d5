#include "cli/installed_rows.h"

#include "game/installed_set.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {

void PrintInstalledRows(const GameFolder& game, const Language& language, TrackInfo& info,
                        CommandContext& context) {
  for (const CircuitRow& row : ReadActualSet(game.GameDir, info, language, context.files))
    context.out << ShownText(row.text) << '\n';
}

}  // namespace pitboard::cli
