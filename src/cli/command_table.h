#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_context.h"

namespace pitboard::cli {

inline constexpr const char* kProgramName = "pitboard-cli";

// One command of the tool and the options it accepts.
struct Command {
  std::string_view name;
  std::string_view synopsis;  // what follows the program's name
  std::string_view summary;
  std::vector<std::string_view> options;
  int (*run)(CommandContext&);
};

const std::vector<Command>& Commands();

// The command of that name, or nothing.
const Command* FindCommand(std::string_view name);

// The text of --help.
std::string HelpText();

}  // namespace pitboard::cli
