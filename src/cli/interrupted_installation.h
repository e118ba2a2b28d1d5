#pragma once

#include "cli/command_context.h"
#include "game/installer.h"
#include "platform/interruption.h"

namespace pitboard::cli {

// After an installation (or undo, or restore) that succeeded: a request to
// end the program that came while it ran, or while its rows were printed,
// came too late to stop it. Says so on standard error in one line; the
// command then ends with success, as its message says.
void ReportCompletedInterruption(const InstallResult& result,
                                 const platform::InterruptionGuard& interruption,
                                 CommandContext& context);

}  // namespace pitboard::cli
