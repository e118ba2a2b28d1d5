#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pitboard::platform {

// One character read from UTF-8 and the number of bytes it took.
struct Utf8Character {
  char32_t character = 0;
  std::size_t length = 0;
};

// What the UTF-8 sequence at the start of text (not empty) holds: its
// character and length when it is well-formed; otherwise no character and
// the length of its broken start (at least 1 byte), which stands for one
// replaced character, and whether it was cut by the end of text, so that
// more bytes could still complete it.
struct Utf8Sequence {
  std::optional<char32_t> character;
  std::size_t length = 0;
  bool cut = false;
};
Utf8Sequence ScanUtf8(std::string_view text);

// The character whose UTF-8 form begins text; nothing when text does not
// begin with a well-formed one (a stray or cut sequence, an overlong form, a
// surrogate, a value past U+10FFFF) or is empty.
std::optional<Utf8Character> DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of character (at most U+10FFFF) to out.
void AppendUtf8(std::string& out, char32_t character);
// Writes it from out on, where room for four bytes must be; returns its end.
char* WriteUtf8(char* out, char32_t character);

}  // namespace pitboard::platform
