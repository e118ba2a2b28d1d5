/*
 * Shows the set installed in a game, either as rows or, with --check, as the findings of a set
 * check, whose result then becomes the exit status.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/installed_rows.h"
#include "cli/set_check_table.h"
#include "game/set_check.h"

namespace pitboard::cli {

int RunInstalled(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("installed needs exactly one game folder");
  const GameFolder game = OpenGame(context.operands[0], context);
  const Language language{game.GameEdition, DictionaryPath(context)};
  if (context.arguments.Has(kOptCheck)) {
    // Kept in a variable because the check and the printing of its findings need the same list.
    const std::vector<std::string> paths = InstalledSetPaths(game);
    return PrintSetCheck(CheckSet(paths, game, language, context.files), paths, context);
  }
  TrackInfo info;  // empty, as when the window starts
  PrintInstalledRows(game, language, info, context);
  return kExitSuccess;
}

}  // namespace pitboard::cli
