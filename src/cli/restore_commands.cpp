/*
 * Both commands, restore and undo, run through one function, and the KeptSeason passed in selects
 * the season to put back and the wording. The game is opened and the season restored under an
 * interruption guard, then the report follows: recovery, failure or installed rows, a held
 * interruption, and last the check that the results got out.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/installed_rows.h"
#include "cli/interrupted_installation.h"
#include "game/season_restore.h"
#include "platform/interruption.h"

namespace pitboard::cli {
namespace {

int PutBackKept(KeptSeason season, CommandContext& context) {
  if (context.operands.size() != 1)
    UsageError(std::string(season == KeptSeason::kUndo ? "undo" : "restore") +
               " needs exactly one game folder");
  // From the recovery before it to the last line of its report, a request
  // to end the program is held and answered in words.
  const platform::InterruptionGuard interruption;
  const GameFolder game = OpenGame(context.operands[0], context, true);
  const Language language{game.GameEdition, DictionaryPath(context)};
  TrackInfo info;
  const InstallResult result = RestoreSeason(season, game, language, info, context.files);
  // Said before the status is looked at, so a recovery that took place is reported even when the
  // restore then fails.
  if (!result.recovery.empty()) context.terminal.Message(result.recovery);
  if (!result.status.ok()) {
    // A restore stopped by a request to end exits with a status derived from that request, not
    // with that of a plain refusal.
    if (result.interruption != 0)
      throw CommandError(platform::InterruptedExitStatus(result.interruption),
                         result.status.error());
    Refuse(result.status.error());
  }
  PrintRows(result.installed, context);
  ReportCompletedInterruption(result, interruption, context);
  // Comes last, since it has to cover the rows printed above.
  RequireResultsAfterChange(context.terminal,
                            season == KeptSeason::kUndo ? "the previous season was put back"
                                                        : "the game's own season was put back",
                            "the installed circuits");
  return kExitSuccess;
}

}  // namespace

int RunRestore(CommandContext& context) { return PutBackKept(KeptSeason::kOriginal, context); }
int RunUndo(CommandContext& context) { return PutBackKept(KeptSeason::kUndo, context); }

}  // namespace pitboard::cli
