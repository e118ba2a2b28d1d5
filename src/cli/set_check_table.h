#pragma once

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "game/set_check.h"

namespace pitboard::cli {

// Prints the findings of check as a table, one row per finding (slot, file,
// what was found), or the line of a clean set; paths are the set's files in
// slot order. Returns the exit status: failure when GP2 would refuse a file
// or the installation the set.
int PrintSetCheck(const SetCheck& check, const std::vector<std::string>& paths,
                  CommandContext& context);

}  // namespace pitboard::cli
