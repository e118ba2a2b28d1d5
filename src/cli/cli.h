#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // something was refused or failed
inline constexpr int kExitUsage = 2;    // the command line itself is wrong
// A command changed the game (an installation, undo, restore, a recovery),
// but what it did could not be written to standard output.
inline constexpr int kExitInstalledUnreported = 3;

// Runs pitboard-cli with args, the arguments after the program's name, and
// returns its exit status. Results go to out; messages go to err. One
// command is one operation (OperationScope): the dictionary is read once and
// each folder listed once.
int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The same on the given file system (tests inject faults through it).
int RunCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, FileSystem& files);

}  // namespace pitboard::cli
