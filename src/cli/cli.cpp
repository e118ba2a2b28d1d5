#include "cli/cli.h"

#include <exception>
#include <ostream>
#include <string>
#include <utility>

#include "cli/command_error.h"
#include "cli/command_table.h"
#include "cli/terminal.h"
#include "platform/operation_scope.h"

#ifndef PITBOARD_VERSION
#error "the build defines PITBOARD_VERSION"
#endif

namespace pitboard::cli {
namespace {

// Standard error writes each piece at once: the hint goes as one text.
void PrintUsageHint(Terminal& terminal, const Command* command) {
  Line usage("usage: ");
  usage.Own(kProgramName).Own(" ");
  usage.Own(command != nullptr ? command->synopsis : "COMMAND [OPTIONS] ARGUMENTS");
  Line more("Try '");
  more.Own(kProgramName) << " --help' for more information.";
  terminal.PrintError({usage, more});
}

// The tool's own text of several lines, one line of results each.
void PrintOwnText(Terminal& terminal, std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back().Own(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  terminal.PrintLines(lines);
}

bool Accepts(const Command& command, std::string_view option) {
  for (std::string_view accepted : command.options)
    if (accepted == option) return true;
  return false;
}

int Dispatch(std::vector<std::string> args, Terminal& terminal, FileSystem& files,
             const Command*& command) {
  Arguments arguments = ParseArguments(std::move(args));
  if (arguments.Has(kOptHelp)) {
    PrintOwnText(terminal, HelpText());
    return kExitSuccess;
  }
  if (arguments.Has(kOptVersion)) {
    terminal.Print(Line().Own(kProgramName).Own(" ").Own(PITBOARD_VERSION));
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
  CommandContext context{arguments, std::move(operands), terminal, files};
  const int status = command->run(context);
  if (context.recovered)
    RequireResultsAfterChange(terminal, "an interrupted installation was put back first",
                              "the results");
  return status;
}

}  // namespace

int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, FileSystem& files) {
  const OperationScope operation;
  // Nothing below writes to out or err but through the terminal.
  Terminal terminal(out, err);
  const Command* command = nullptr;
  try {
    const int status = Dispatch(std::move(args), terminal, files, command);
    // Results that never reached their reader are no success.
    if (!terminal.ResultsDelivered()) {
      terminal.Message("the results could not be written to standard output");
      return kExitFailure;
    }
    return status;
  } catch (const CommandError& error) {
    terminal.Message(error.what());
    if (error.exitCode() == kExitUsage) PrintUsageHint(terminal, command);
    return error.exitCode();
  } catch (const std::exception& error) {
    // A failure of the system (memory, a path it cannot take) ends the
    // command like any other failure.
    terminal.Message(error.what());
    return kExitFailure;
  }
}

int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  return RunCli(std::move(args), out, err, *files);
}

}  // namespace pitboard::cli
