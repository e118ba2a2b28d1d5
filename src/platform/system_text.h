#pragma once

#include <string>
#include <string_view>

namespace pitboard::platform {

// Texts that the system hands over (file names, the command line, the
// system's messages) are in its own encoding: the ANSI code page on
// Windows, the one the program's arguments arrive in. Elsewhere they are
// taken for UTF-8 whatever the locale says, as terminals and file names
// are today; such a text comes back unchanged, and a byte that is no UTF-8
// is left for the reader of the result to show.

// A text of the system's encoding in UTF-8.
std::string SystemTextToUtf8(std::string_view text);

// A UTF-8 text in the system's encoding; on Windows a character that the
// ANSI code page lacks becomes "?".
std::string Utf8ToSystemText(std::string_view utf8);

}  // namespace pitboard::platform
