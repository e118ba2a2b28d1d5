#pragma once

#include <string>

namespace pitboard::platform {

// The command-line text after the program's name, as one text in the
// system's encoding: on Windows the rest of the line the program was
// started with, as it was typed; elsewhere the arguments (after the
// toolkit took its own) joined by single blanks, since the shell has
// already split the line.
std::string CommandLineTail(int argc, char** argv);

}  // namespace pitboard::platform
