#include <optional>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/installed_rows.h"
#include "cli/interrupted_installation.h"
#include "cli/set_check_table.h"
#include "cli/track_list_reading.h"
#include "game/installer.h"
#include "game/set_check.h"
#include "platform/interruption.h"
#include "tracks/code_page.h"

namespace pitboard::cli {
namespace {

// "1: Name, Country, 53 laps": what the slot would write, shown as the
// window shows names and countries.
Line PlannedSlot(int slot, const InstalledSlot& planned) {
  Line line;
  line << slot << ": " << CircuitText{DosToWin(planned.name)} << ", "
       << CircuitText{DosToWin(planned.country)} << ", " << static_cast<int>(planned.laps);
  if (planned.laps == 1)
    line << " lap";
  else
    line << " laps";
  return line;
}

}  // namespace

int RunInstall(CommandContext& context) {
  if (context.operands.empty()) UsageError("install needs the game folder");
  const std::string& dir = context.operands[0];
  const std::vector<std::string> files(context.operands.begin() + 1, context.operands.end());
  const bool fromList = context.arguments.Has(kOptList);
  if (fromList && !files.empty()) UsageError("give either --list or circuit files, not both");
  if (!fromList && files.empty()) UsageError("install needs 1 to 16 circuit files or --list");
  if (files.size() > static_cast<std::size_t>(kSlotCount))
    UsageError("a set holds at most 16 circuits");

  // From the recovery before it to the last line of its report, a request
  // to end the program is held and answered in words; a dry run writes
  // nothing and ends as asked.
  std::optional<platform::InterruptionGuard> interruption;
  if (!context.arguments.Has(kOptDryRun)) interruption.emplace();
  const GameFolder game = OpenGame(dir, context);
  const Language language{game.GameEdition, DictionaryPath(context)};
  TrackInfo info;  // carried from reading to reading, as in the window

  std::vector<std::string> newSet = files;
  if (fromList) {
    const std::string listPath = context.arguments.Value(kOptList);
    newSet = ReadTrackListPaths(listPath, language, info, context.files);
    if (newSet.empty()) Refuse(listPath + ": the track list holds no circuits");
  }

  // What GP2 will make of the set, said before anything is done, on
  // standard error beside the messages: standard output holds the results
  // alone. The findings inform; what the installation accepts is its own
  // rule, and its outcome gives the exit status.
  if (const SetCheck check = CheckSet(newSet, game, language, context.files); !check.Clean())
    context.terminal.PrintError(SetCheckTable(check, newSet));

  if (context.arguments.Has(kOptDryRun)) {
    const InstallResult plan = PlanInstallation(newSet, game, language, info, context.files);
    if (!plan.status.ok()) Refuse(plan.status.error());
    for (int slot = 0; slot < kSlotCount; ++slot)
      context.terminal.Print(PlannedSlot(slot + 1, plan.slots[static_cast<std::size_t>(slot)]));
    return kExitSuccess;
  }

  const InstallResult result = InstallSet(newSet, game, language, info, context.files);
  if (!result.recovery.empty()) context.terminal.Message(result.recovery);
  // Stopped by a request to end the program, after everything was put
  // back: it ends now, with the status a shell gives for that signal.
  if (!result.status.ok()) {
    if (result.interruption != 0)
      throw CommandError(platform::InterruptedExitStatus(result.interruption),
                         result.status.error());
    Refuse(result.status.error());
  }
  PrintRows(result.installed, context);
  ReportCompletedInterruption(result, *interruption, context);
  RequireResultsAfterChange(context.terminal, "the set was installed", "the installed circuits");
  return kExitSuccess;
}

}  // namespace pitboard::cli
