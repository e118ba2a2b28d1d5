#pragma once

#include <string>

namespace pitboard::cli {

// A name given on the command line (a country) in the game's code page, as
// the dictionary's keys and the circuit files hold it: the argument is
// taken from the system's encoding (UTF-8 outside Windows, whatever the
// locale) and each letter becomes the byte that DosToWin shows as it. A
// usage error names the first character that cannot be converted.
std::string GameNameArgument(const std::string& argument);

}  // namespace pitboard::cli
