/*
 * Splits a command line into positionals and options in one pass, checking each option against
 * kKnownOptions as it is met. Every rejection leaves through UsageError, so the caller gets either
 * a complete Arguments or an exception. Whether a command accepts a known option is decided later,
 * in Dispatch.
 */
#include "cli/arguments.h"

#include "cli/command_error.h"

namespace pitboard::cli {
namespace {

const KnownOption* FindOption(std::string_view name) {
  for (const auto& option : kKnownOptions)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

std::string Arguments::Value(std::string_view option) const {
  const auto found = options.find(option);
  return found != options.end() ? found->second : std::string();
}

Arguments ParseArguments(std::vector<std::string> args) {
  Arguments parsed;
  // The positionals move forward in args itself, over the options taken
  // out, so that the list is held once.
  std::size_t kept = 0;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string& arg = args[i];
    // A lone "-" and an empty argument count as positionals.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      // Skips moving a string onto itself, which could lose its text.
      if (kept != i) args[kept] = std::move(arg);
      ++kept;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals);
    // Short forms become long ones before the lookups, so "-o a --output=b" counts as given twice.
    if (name == "-h") name = kOptHelp;
    if (name == "-o") name = kOptOutput;
    const KnownOption* known = FindOption(name);
    if (known == nullptr) UsageError("unknown option " + name);
    if (parsed.Has(name)) UsageError("option " + name + " given twice");
    std::string value;
    if (known->takesValue) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // Takes the next argument whatever it begins with: "--in --json" makes "--json" the value.
        value = std::move(args[++i]);
      } else {
        UsageError("option " + name + " needs a value");
      }
    } else if (equals != std::string::npos) {
      UsageError("option " + name + " takes no value");
    }
    parsed.options.emplace(std::move(name), std::move(value));
  }
  args.resize(kept);
  parsed.positionals = std::move(args);
  return parsed;
}

}  // namespace pitboard::cli
