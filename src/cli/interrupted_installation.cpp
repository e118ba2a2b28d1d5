#include "cli/interrupted_installation.h"

#include "cli/cli.h"
#include "game/installation_messages.h"

namespace pitboard::cli {

void ReportCompletedInterruption(const InstallResult& result,
                                 const platform::InterruptionGuard& interruption,
                                 CommandContext& context) {
  if (result.interruption == 0 && interruption.Pending() == 0) return;
  // The rows go first, whole, then the line that explains the request.
  static_cast<void>(context.terminal.ResultsDelivered());
  context.terminal.Message(CompletedWhenInterruptedMessage());
}

}  // namespace pitboard::cli
