/*
 * Puts back an interrupted installation in a game folder and turns the outcome into output and an
 * exit status. Outcomes that leave the folder in order print to standard output and succeed; the
 * others end in a refusal with the recovery's own message.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"

namespace pitboard::cli {

int RunRecover(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("recover needs exactly one game folder");
  const std::string& dir = context.operands[0];
  if (!context.files.IsFolder(dir)) Refuse(dir + ": no such folder");
  const RecoveryResult recovery = RecoverGameFolder(dir, context.files);
  switch (recovery.outcome) {
    case RecoveryResult::Outcome::kNothing:
      context.terminal.Print(Line("No installation into ")
                             << SystemText{dir} << " was interrupted: nothing to put back.");
      return kExitSuccess;
    case RecoveryResult::Outcome::kRecovered:
      context.terminal.Print(SystemText{recovery.message});
      // Of the outcomes that succeed, this one has changed the season, so results that cannot be
      // written must not pass for success.
      RequireResultsAfterChange(context.terminal, "the interrupted installation was put back",
                                "what was done");
      return kExitSuccess;
    case RecoveryResult::Outcome::kDiscarded:  // the season is as it was
      context.terminal.Print(SystemText{recovery.message});
      return kExitSuccess;
    case RecoveryResult::Outcome::kBusy:
    case RecoveryResult::Outcome::kFailed:
    case RecoveryResult::Outcome::kDamaged:
      break;
  }
  // Refuse has to end the command, as no return follows it.
  Refuse(recovery.message);
}

}  // namespace pitboard::cli
