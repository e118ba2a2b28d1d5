/*
 * Tests two text conversions: DosToWin, which maps letters of code page 437 to code page 1252 and
 * leaves its argument alone, and ChangeStringAccent, which replaces one character and changes its
 * argument too. The first test walks all 256 byte values against a table written out here, so the
 * expected values do not come from the code under test. The other two use whole texts, where a
 * replacement that is searched again would show.
 */
#include "tracks/code_page.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pitboard {
namespace {

// The letters of code page 437 and the bytes of the same letters in code
// page 1252.
const std::map<unsigned char, unsigned char> kCodePage437Letters = {
    {0x80, 0xC7}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE2}, {0x84, 0xE4}, {0x85, 0xE0},
    {0x86, 0xE5}, {0x87, 0xE7}, {0x88, 0xEA}, {0x89, 0xEB}, {0x8A, 0xE8}, {0x8B, 0xEF},
    {0x8C, 0xEE}, {0x8D, 0xEC}, {0x8E, 0xC4}, {0x8F, 0xC5}, {0x90, 0xC9}, {0x91, 0xE6},
    {0x92, 0xC6}, {0x93, 0xF4}, {0x94, 0xF6}, {0x95, 0xF2}, {0x96, 0xFB}, {0x97, 0xF9},
    {0x98, 0xFF}, {0x99, 0xD6}, {0x9A, 0xDC}, {0x9B, 0xA2}, {0xA0, 0xE1}, {0xA1, 0xED},
    {0xA2, 0xF3}, {0xA3, 0xFA}, {0xA4, 0xF1}, {0xA5, 0xD1},
};

// Byte lists avoid a trap of hex escapes, which take in all the hex digits that follow: "\x82e"
// would be read as one number, not as 0x82 and then e.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(DosToWinTest, ConvertsEachLetterOfTheTableAndNoOtherByte) {
  // A map drops a repeated key silently, so the count shows a doubled row.
  ASSERT_EQ(kCodePage437Letters.size(), 34u);
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const auto byte = static_cast<unsigned char>(code);
    const auto row = kCodePage437Letters.find(byte);
    // A byte without a row must come back as it is, such as 0x9C.
    const unsigned char expected = row != kCodePage437Letters.end() ? row->second : byte;
    EXPECT_EQ(DosToWin(Bytes({byte})), Bytes({expected}));
  }
}

TEST(DosToWinTest, ConvertsEveryByteOnceWhateverItsNeighbours) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"Monza, Italy 1994", "Monza, Italy 1994"},
      // 0x9B becomes 0xA2, which must not then become 0xF3.
      {Bytes({0x9B, 0xA2}), Bytes({0xA2, 0xF3})},
      {Bytes({0xA2, 0x9B, 0x9B}), Bytes({0xF3, 0xA2, 0xA2})},
      {"Br" + Bytes({0x82}) + "sil", "Br" + Bytes({0xE9}) + "sil"},
      {"Espa" + Bytes({0xA4}) + "a", "Espa" + Bytes({0xF1}) + "a"},
      // A text already in code page 1252 is shown as it is.
      {"Br" + Bytes({0xE9}) + "sil " + Bytes({0xFC}),
       "Br" + Bytes({0xE9}) + "sil " + Bytes({0xFC})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string argument = c.input;
    EXPECT_EQ(DosToWin(argument), c.expected);
    EXPECT_EQ(argument, c.input);
  }
}

TEST(ChangeStringAccentTest, ReplacesEveryOccurrenceAndReturnsTheNewText) {
  struct Case {
    std::string text;
    std::int16_t code;
    std::string newChar;
    std::string expected;
  };
  // An empty newChar deletes the character. Code 0x82 is 130 and must match its byte even where
  // char is signed and holds it as -126. The row with code -1 contains 0xFF, the byte that -1
  // would become if cut to eight bits.
  const Case cases[] = {
      {"a-b-c", '-', "+", "a+b+c"},
      {"a-b-c", '-', "", "abc"},
      {"a-b-c", '-', "<=>", "a<=>b<=>c"},
      // The search goes on after the inserted text, so this ends.
      {"--", '-', "x-x", "x-xx-x"},
      {"--", '-', "--", "----"},
      {"ABC", 'a', "z", "ABC"},
      {Bytes({0x82, 'e', 0x82}), 0x82, Bytes({0xE9}), Bytes({0xE9, 'e', 0xE9})},
      {"", '-', "x", ""},
      // Codes outside 0 to 255 name no character; 300 must not hit ',' (44).
      {"a,b", 300, "x", "a,b"},
      {Bytes({'a', 0xFF}), -1, "x", Bytes({'a', 0xFF})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.code) + " / " + c.newChar);
    std::string text = c.text;
    EXPECT_EQ(ChangeStringAccent(text, c.code, c.newChar), c.expected);
    // The argument itself must hold the result as well, unlike with DosToWin.
    EXPECT_EQ(text, c.expected);
  }
}

}  // namespace
}  // namespace pitboard
