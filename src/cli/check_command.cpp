/*
 * Checks the paths given after the game folder, or the game's installed set when there are none,
 * and returns the status from PrintSetCheck.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/set_check_table.h"
#include "game/game_folder.h"
#include "game/set_check.h"

namespace pitboard::cli {

int RunCheck(CommandContext& context) {
  if (context.operands.empty()) UsageError("check needs a game folder");
  const GameFolder game = OpenGame(context.operands[0], context);
  const Language language{game.GameEdition, DictionaryPath(context)};
  // The empty check above guarantees a first operand, so begin() + 1 is valid.
  std::vector<std::string> paths(context.operands.begin() + 1, context.operands.end());
  if (paths.empty()) paths = InstalledSetPaths(game);
  return PrintSetCheck(CheckSet(paths, game, language, context.files), paths, context);
}

}  // namespace pitboard::cli
