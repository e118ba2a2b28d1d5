#pragma once

#include <cstddef>
#include <string_view>

namespace pitboard::platform {

// Letter case of the 26 ASCII letters only. Every other byte stands for
// itself, the accented letters of any code page included: names, markers
// and file names are compared this way wherever letter case does not count,
// as the game's systems compare them.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// a and b are the same bytes but for the letter case of ASCII letters.
constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace pitboard::platform
