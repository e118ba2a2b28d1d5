#pragma once

#include <string>
#include <string_view>

namespace pitboard::cli {

// The character that stands for the five bytes that code page 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D): U+FFFD, so that no C1 control
// character ever reaches a terminal.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// A code page 1252 text in UTF-8, byte by byte as Windows-1252 maps it.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace pitboard::cli
