/*
 * Checks the mapping between bytes, characters and UTF-8 text for code page 1252. A character
 * without a byte gives nullopt, and so does a text that holds one or is not valid UTF-8.
 */
#include "platform/code_page_1252.h"

#include <gtest/gtest.h>

namespace pitboard::platform {
namespace {

TEST(CodePage1252Test, EachByteIsOneCharacterAndBack) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const auto byte = static_cast<unsigned char>(code);
    EXPECT_EQ(CodePage1252Byte(CodePage1252Character(byte)), static_cast<char>(byte));
  }
  EXPECT_EQ(CodePage1252Character(0x41), U'A');
  EXPECT_EQ(CodePage1252Character(0x80), U'\u20AC');
  EXPECT_EQ(CodePage1252Character(0x8A), U'\u0160');
  EXPECT_EQ(CodePage1252Character(0x9F), U'\u0178');
  EXPECT_EQ(CodePage1252Character(0xE9), U'\u00E9');
  // An undefined byte stands for the control character of its number.
  EXPECT_EQ(CodePage1252Character(0x9D), U'\u009D');
}

TEST(CodePage1252Test, CharactersTheCodePageLacksHaveNoByte) {
  // U+0080 has no byte because 0x80 stands for the euro sign.
  for (const char32_t missing :
       {U'\u0080', U'\u009B', U'\u0100', U'\u0141', U'\u4E2D', U'\U0001F3C1'}) {
    SCOPED_TRACE(static_cast<unsigned>(missing));
    EXPECT_EQ(CodePage1252Byte(missing), std::nullopt);
  }
}

TEST(CodePage1252Test, AUtf8TextHasBytesOnlyWhereTheCodePageHoldsAllOfIt) {
  EXPECT_EQ(Utf8InCodePage1252("C:\\Jeux\\c\xC3\xB4te \xE2\x82\xAC"), "C:\\Jeux\\c\xF4te \x80");
  EXPECT_EQ(Utf8InCodePage1252(""), "");
  // Only the first and last letters lack a byte, yet the whole text gives nullopt. The literal is
  // split because the d would otherwise be read as a further digit of the hex escape.
  EXPECT_EQ(Utf8InCodePage1252("C:\\\xC5\x81\xC3\xB3"
                               "d\xC5\xBA"),
            std::nullopt);                                 // Łódź
  EXPECT_EQ(Utf8InCodePage1252("c\xF4te"), std::nullopt);  // no UTF-8
}

}  // namespace
}  // namespace pitboard::platform
