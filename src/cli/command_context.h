#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "platform/file_system.h"

namespace pitboard::cli {

// What a command works with: its operands (the positional arguments after
// the command's name), the options, the two output streams and the files.
struct CommandContext {
  const Arguments& arguments;
  std::vector<std::string> operands;
  std::ostream& out;
  std::ostream& err;
  FileSystem& files;
};

// Writes "pitboard-cli: " + message as one line on standard error; message
// is a text of the system's encoding, shown as ShownSystemText shows it.
void PrintMessage(std::ostream& err, const std::string& message);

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
int RunFind(CommandContext& context);

}  // namespace pitboard::cli
