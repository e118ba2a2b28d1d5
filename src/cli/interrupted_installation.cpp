#include "cli/interrupted_installation.h"

#include "cli/cli.h"
#include "game/installation_messages.h"

namespace pitboard::cli {

void ReportCompletedInterruption(const InstallResult& result,
                                 const platform::InterruptionGuard& interruption,
                                 CommandContext& context) {
  if (result.interruption == 0 && interruption.Pending() == 0) return;
  // The rows go first, whole, then the line that explains the request.
  context.out.flush();
  PrintMessage(context.err, CompletedWhenInterruptedMessage());
}

}  // namespace pitboard::cli
