#pragma once

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "game/set_check.h"

namespace pitboard::cli {

// The findings of check as a table: a line of headings, then one row per
// finding (slot, file, what was found); paths are the set's files in slot
// order.
std::vector<Line> SetCheckTable(const SetCheck& check, const std::vector<std::string>& paths);

// Prints SetCheckTable on standard output, or the line of a clean set.
// Returns the exit status: failure when GP2 would refuse a file
// or the installation the set.
int PrintSetCheck(const SetCheck& check, const std::vector<std::string>& paths,
                  CommandContext& context);

}  // namespace pitboard::cli
