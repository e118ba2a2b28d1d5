#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard::platform {

// The Unicode character of a code page 1252 byte, as Windows converts it:
// the five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number.
char32_t CodePage1252Character(unsigned char byte);

// The code page 1252 byte of a Unicode character, the inverse of
// CodePage1252Character; nothing for a character the code page lacks.
std::optional<char> CodePage1252Byte(char32_t character);

// The code page 1252 bytes of a UTF-8 text; nothing where it holds a
// character that the code page lacks or a byte that is no UTF-8.
std::optional<std::string> Utf8InCodePage1252(std::string_view utf8);

}  // namespace pitboard::platform
