#include "platform/code_page_1252.h"

#include <array>
#include <cstddef>

#include "platform/utf8.h"

namespace pitboard::platform {
namespace {

// Code page 1252 puts typographic characters at 0x80 to 0x9F, where Latin-1
// has control characters; every other byte is the Latin-1 character of the
// same number. The five undefined codes keep their control characters.
constexpr std::array<char32_t, 32> kHighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

bool IsHigh(char32_t code) { return code >= 0x80 && code < 0xA0; }

}  // namespace

char32_t CodePage1252Character(unsigned char byte) {
  return IsHigh(byte) ? kHighCharacters[byte - 0x80] : byte;
}

std::optional<char> CodePage1252Byte(char32_t character) {
  if (character <= 0xFF && !IsHigh(character)) return static_cast<char>(character);
  for (std::size_t i = 0; i < kHighCharacters.size(); ++i)
    if (kHighCharacters[i] == character) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

std::optional<std::string> Utf8InCodePage1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<Utf8Character> read = DecodeUtf8(utf8);
    if (!read) return std::nullopt;
    const std::optional<char> byte = CodePage1252Byte(read->character);
    if (!byte) return std::nullopt;
    bytes += *byte;
    utf8.remove_prefix(read->length);
  }
  return bytes;
}

}  // namespace pitboard::platform
