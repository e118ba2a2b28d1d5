#pragma once

#include <string>

namespace pitboard {

inline constexpr const char* kCommandLineErrorTitle = "Command Line Error";

// The path that the command-line text names: the text less one double quote
// at its start, then less one at its end; quotes inside are kept.
std::string CommandLinePath(std::string commandLine);

// The messages about the path of the command line.
std::string FileDoesNotExistMessage(const std::string& path);
std::string NotAPitboardFileMessage(const std::string& path);

}  // namespace pitboard
