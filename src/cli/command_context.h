#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/terminal.h"
#include "platform/file_system.h"

namespace pitboard::cli {

// What a command works with: its operands (the positional arguments after
// the command's name), the options, the terminal it writes through (never
// the streams themselves) and the files.
struct CommandContext {
  const Arguments& arguments;
  std::vector<std::string> operands;
  Terminal& terminal;
  FileSystem& files;
  // The recovery before the command has put files of the game back
  // (RecoverGame): results lost after it are no failure that changed
  // nothing.
  bool recovered = false;
};

// The commands; each returns the exit status or throws a CommandError.
int RunInfo(CommandContext& context);
int RunForms(CommandContext& context);
int RunInstalled(CommandContext& context);
int RunInstall(CommandContext& context);
int RunList(CommandContext& context);
int RunMakeList(CommandContext& context);
int RunDemo(CommandContext& context);
int RunRecover(CommandContext& context);
int RunRestore(CommandContext& context);
int RunUndo(CommandContext& context);
int RunCheck(CommandContext& context);
int RunMap(CommandContext& context);
int RunFind(CommandContext& context);

}  // namespace pitboard::cli
