#include "cli/installed_rows.h"

#include "cli/utf8_text.h"
#include "game/installed_set.h"

namespace pitboard::cli {

void PrintInstalledRows(const GameFolder& game, const Language& language, TrackInfo& info,
                        CommandContext& context) {
  for (const CircuitRow& row : ReadActualSet(game.GameDir, info, language, context.files))
    context.out << Cp1252ToUtf8(row.text) << '\n';
}

}  // namespace pitboard::cli
