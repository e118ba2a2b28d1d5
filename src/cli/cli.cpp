#include "cli/cli.h"

#include <exception>
#include <ostream>
#include <string>
#include <utility>

#include "cli/command_error.h"
#include "cli/command_table.h"
#include "platform/operation_scope.h"
#include "tracks/unicode_text.h"

#ifndef PITBOARD_VERSION
#error "the build defines PITBOARD_VERSION"
#endif

namespace pitboard::cli {
namespace {

// Standard error writes each piece at once: the hint goes as one text.
void PrintUsageHint(std::ostream& err, const Command* command) {
  std::string hint = std::string("usage: ") + kProgramName + ' ';
  hint += command != nullptr ? command->synopsis : "COMMAND [OPTIONS] ARGUMENTS";
  hint += std::string("\nTry '") + kProgramName + " --help' for more information.\n";
  err << hint;
}

bool Accepts(const Command& command, std::string_view option) {
  for (std::string_view accepted : command.options)
    if (accepted == option) return true;
  return false;
}

int Dispatch(std::vector<std::string> args, std::ostream& out, std::ostream& err, FileSystem& files,
             const Command*& command) {
  Arguments arguments = ParseArguments(std::move(args));
  if (arguments.Has(kOptHelp)) {
    out << HelpText();
    return kExitSuccess;
  }
  if (arguments.Has(kOptVersion)) {
    out << kProgramName << ' ' << PITBOARD_VERSION << '\n';
    return kExitSuccess;
  }
  if (arguments.positionals.empty()) UsageError("no command given");
  command = FindCommand(arguments.positionals[0]);
  if (command == nullptr) UsageError("unknown command \"" + arguments.positionals[0] + "\"");
  for (const auto& [option, value] : arguments.options)
    if (!Accepts(*command, option))
      UsageError(std::string(command->name) + " takes no option " + option);

  // The operands are the positionals after the command's name, moved over.
  std::vector<std::string> operands = std::move(arguments.positionals);
  operands.erase(operands.begin());
  CommandContext context{arguments, std::move(operands), out, err, files};
  return command->run(context);
}

}  // namespace

void PrintMessage(std::ostream& err, const std::string& message) {
  // Messages name files and quote the command line, texts from outside. One
  // text, so that standard error, which writes each piece at once, writes
  // the line in one piece.
  err << std::string(kProgramName) + ": " + ShownSystemText(message) + '\n';
}

int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, FileSystem& files) {
  const OperationScope operation;
  const Command* command = nullptr;
  try {
    const int status = Dispatch(std::move(args), out, err, files, command);
    // Results that never reached their reader are no success.
    if (!out.flush()) {
      PrintMessage(err, "the results could not be written to standard output");
      return kExitFailure;
    }
    return status;
  } catch (const CommandError& error) {
    PrintMessage(err, error.what());
    if (error.exitCode() == kExitUsage) PrintUsageHint(err, command);
    return error.exitCode();
  } catch (const std::exception& error) {
    // A failure of the system (memory, a path it cannot take) ends the
    // command like any other failure.
    PrintMessage(err, error.what());
    return kExitFailure;
  }
}

int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  return RunCli(std::move(args), out, err, *files);
}

}  // namespace pitboard::cli
