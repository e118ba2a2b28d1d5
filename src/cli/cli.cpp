#include "cli/cli.h"

#include <exception>
#include <ostream>

#include "cli/command_error.h"
#include "cli/command_table.h"
#include "cli/terminal_text.h"

#ifndef PITBOARD_VERSION
#error "the build defines PITBOARD_VERSION"
#endif

namespace pitboard::cli {
namespace {

void PrintUsageHint(std::ostream& err, const Command* command) {
  if (command != nullptr)
    err << "usage: " << kProgramName << ' ' << command->synopsis << '\n';
  else
    err << "usage: " << kProgramName << " COMMAND [OPTIONS] ARGUMENTS\n";
  err << "Try '" << kProgramName << " --help' for more information.\n";
}

bool Accepts(const Command& command, std::string_view option) {
  for (std::string_view accepted : command.options)
    if (accepted == option) return true;
  return false;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             FileSystem& files, const Command*& command) {
  const Arguments arguments = ParseArguments(args);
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

  CommandContext context{
      arguments, {arguments.positionals.begin() + 1, arguments.positionals.end()}, out, err, files};
  return command->run(context);
}

}  // namespace

void PrintMessage(std::ostream& err, const std::string& message) {
  // Messages name files and quote the command line, texts from outside.
  err << kProgramName << ": " << ShownSystemText(message) << '\n';
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           FileSystem& files) {
  const Command* command = nullptr;
  try {
    const int status = Dispatch(args, out, err, files, command);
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

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  return RunCli(args, out, err, *files);
}

}  // namespace pitboard::cli
