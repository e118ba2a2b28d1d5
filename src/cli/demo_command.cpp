/*
 * Creates a demo game in the single folder given as operand; a failure's own text becomes the
 * refusal.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "game/demo_game.h"

namespace pitboard::cli {

int RunDemo(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("demo needs exactly one folder");
  const Status status = MakeDemoGame(context.operands[0], context.files);
  if (!status.ok()) Refuse(status.error());
  return kExitSuccess;
}

}  // namespace pitboard::cli
