#pragma once

#include <string>
#include <string_view>

namespace pitboard::cli {

// A UTF-8 text as a JSON string, quotes included: the quote, the backslash
// and every control character written as JSON escapes. The texts given are
// those the tool shows (ShownText, ShownSystemText), so a script reads the
// very text a terminal would.
std::string JsonString(std::string_view utf8);

}  // namespace pitboard::cli
