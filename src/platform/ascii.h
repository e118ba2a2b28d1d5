#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pitboard::platform {

// Letter case of the 26 ASCII letters only. Every other byte stands for
// itself, the accented letters of any code page included: names, markers
// and file names are compared this way wherever letter case does not count,
// as the game's systems compare them.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The eight bytes of word, each as LowerAscii makes it, all at once: a byte
// is an upper-case letter when its high bit is clear and its low seven bits
// are at least 'A' and at most 'Z'; adding 0x20 (a set bit 5) folds it. The
// additions never carry into the next byte, as no low seven bits plus 0x3F
// reach 0x100. For comparing many names eight bytes at a time.
constexpr std::uint64_t LowerAsciiBytes(std::uint64_t word) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
  const std::uint64_t low = word & (0x7F * kEachByte);
  const std::uint64_t atLeastA = low + (0x80 - 'A') * kEachByte;
  const std::uint64_t beyondZ = low + (0x80 - 'Z' - 1) * kEachByte;
  const std::uint64_t upper = atLeastA & ~beyondZ & ~word & (0x80 * kEachByte);
  return word | (upper >> 2);
}

// a and b are the same bytes but for the letter case of ASCII letters.
constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace pitboard::platform
