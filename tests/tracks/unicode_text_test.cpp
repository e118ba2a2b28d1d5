#include "tracks/unicode_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tracks/code_page.h"

namespace pitboard {
namespace {

TEST(Cp1252ToUtf8Test, MapsCodePage1252ByteByByte) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"Monza 1994", "Monza 1994"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"\x80", "\xE2\x82\xAC"},    // euro sign
      {"\x8A", "\xC5\xA0"},        // S with caron
      {"\x99", "\xE2\x84\xA2"},    // trade mark sign
      {"\x9F", "\xC5\xB8"},        // Y with diaeresis
      {"\xA0", "\xC2\xA0"},        // no-break space
      {"C\xF4te", "C\xC3\xB4te"},  // o with circumflex
      {"\xFF", "\xC3\xBF"},        // y with diaeresis
      // The five undefined bytes stand for the C1 control characters of the
      // same number, as Windows has them.
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Cp1252ToUtf8(c.in), c.out);
  }
}

TEST(EscapeControlCharactersTest, WritesEveryControlCharacterAsAVisibleEscape) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"C\xC3\xB4te \xE2\x82\xAC 100", "C\xC3\xB4te \xE2\x82\xAC 100"},
      // The terminal's title and a cleared screen.
      {"\x1B]0;owned\x07Monza", "\\x1b]0;owned\\x07Monza"},
      {"\x1B[2JMonza", "\\x1b[2JMonza"},
      {"two\nrows\r\tand\x7F", "two\\x0arows\\x0d\\x09and\\x7f"},
      {std::string("a\0b", 3), "a\\x00b"},
      // C1 controls (CSI, NEL) and the line and paragraph separators.
      {"\xC2\x9B"
       "2J\xC2\x85",
       "\\u009b2J\\u0085"},
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a\\u2028b\\u2029"},
      // Bytes that are no UTF-8: a Latin-1 letter, a cut sequence, a
      // surrogate, an overlong slash.
      {"caf\xE9", "caf\\xe9"},
      {"\xC3", "\\xc3"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xC0\xAF", "\\xc0\\xaf"},
      // Windows paths stay as they are; a backslash that would read as an
      // escape is itself escaped.
      {"C:\\GP2\\circuits\\f1ct01.dat", "C:\\GP2\\circuits\\f1ct01.dat"},
      {"\\\\server\\users\\xavier", "\\\\server\\users\\xavier"},
      {"C:\\x1b\\u0085\\uabc", "C:\\x5cx1b\\x5cu0085\\uabc"},
      {"\\\x1B", "\\\\x1b"},
      {"end\\", "end\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(EscapeControlCharacters(c.in), c.out);
  }
}

TEST(ShownTextTest, ShowsACircuitTextInUtf8WithoutItsControlCharacters) {
  EXPECT_EQ(ShownText("Gro\xDF"
                      "er Preis \x80"),
            "Gro\xC3\x9F"
            "er Preis \xE2\x82\xAC");
  EXPECT_EQ(ShownText("\x1B]0;x\x07\x1B[2JCircuit\r\nde la C\xF4te"),
            "\\x1b]0;x\\x07\\x1b[2JCircuit\\x0d\\x0ade la C\xC3\xB4te");
  // An undefined byte becomes a C1 control character, and so an escape.
  EXPECT_EQ(ShownText("a\x81"), "a\\u0081");
}

// ShownText takes one pass for what its definition does in two: every
// byte, alone and before the texts that make a backslash read as an escape.
TEST(ShownTextTest, EscapesTheUtf8FormOfTheText) {
  const std::string followers[] = {"", "x41", "x4", "u0041", "u004", "\\x41", "\xE9"};
  for (int code = 0; code < 256; ++code) {
    for (const std::string& after : followers) {
      const std::string text = std::string(1, static_cast<char>(code)) + after;
      SCOPED_TRACE(code);
      EXPECT_EQ(ShownText(text), EscapeControlCharacters(Cp1252ToUtf8(text))) << after;
    }
  }
  // Plain bytes are taken eight at a time: every byte at every place of a
  // longer text.
  const std::string plain = "Circuit de Monaco 1996";
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < plain.size(); ++at) {
      std::string text = plain;
      text[at] = static_cast<char>(code);
      if (at + 1 < text.size()) text[at + 1] = 'x';
      SCOPED_TRACE(testing::Message() << code << " at " << at);
      EXPECT_EQ(ShownText(text), EscapeControlCharacters(Cp1252ToUtf8(text)));
    }
  }
}

// A file name with a line break shows on one row; a path's backslashes
// stay as they are.
TEST(ShownSystemTextTest, ShowsASystemTextWithoutItsControlCharacters) {
  EXPECT_EQ(ShownSystemText("new\nline.DAT"), "new\\x0aline.DAT");
  EXPECT_EQ(ShownSystemText("C:\\GP2\\Circuits\\\x1b[2J"), "C:\\GP2\\Circuits\\\\x1b[2J");
}

TEST(GameTextFromUtf8Test, GivesTheCodePage437LettersAndNamesWhatCannotBeConverted) {
  const struct {
    std::string in;
    std::string text;
    std::string unconvertible;  // empty when the text converts
  } cases[] = {
      {"", "", ""},
      {"Monaco", "Monaco", ""},
      {"Br\xC3\xA9sil", "Br\x82sil", ""},    // e acute: 0x82
      {"\xC3\x89gypte", "\x90gypte", ""},    // E acute: 0x90
      {"Espa\xC3\xB1", "Espa\xA4", ""},      // n tilde: 0xA4
      {"\xC3\xB3\xC2\xA2", "\xA2\x9B", ""},  // o acute 0xA2, cent sign 0x9B
      {"Gro\xC3\x9F", "Gro\xDF", ""},        // sharp s: code page 1252's byte
      {"\xC5\x93uvre", "\x9Cuvre", ""},      // oe: 0x9C, which DosToWin keeps
      {"a\x1B[2J", "a\x1B[2J", ""},          // controls are letters too
      {"\xE2\x82\xAC", "", "\xE2\x82\xAC"},  // euro sign: 0x80 shows C cedilla
      {"\xC2\xA3", "", "\xC2\xA3"},          // pound sign: 0xA3 shows u acute
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "", "\xC5\x81"},                              // L stroke: not in 1252
      {"\xF0\x9F\x8F\x81", "", "\xF0\x9F\x8F\x81"},  // beyond the basic plane
      {"Br\xE9sil", "", "\xE9"},                     // Latin-1, no UTF-8
      {"Br\xC3", "", "\xC3"},                        // a cut sequence
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const GameText converted = GameTextFromUtf8(c.in);
    if (c.unconvertible.empty()) {
      EXPECT_FALSE(converted.unconvertible);
      EXPECT_EQ(converted.text, c.text);
    } else {
      ASSERT_TRUE(converted.unconvertible);
      EXPECT_EQ(converted.unconvertible->text, c.unconvertible);
    }
  }
  const GameText euro = GameTextFromUtf8("\xE2\x82\xAC");
  ASSERT_TRUE(euro.unconvertible);
  EXPECT_EQ(euro.unconvertible->character, U'\u20AC');
  const GameText stray = GameTextFromUtf8("\xE9");
  ASSERT_TRUE(stray.unconvertible);
  EXPECT_EQ(stray.unconvertible->character, std::nullopt);
}

// Every character of code page 1252 becomes the byte that DosToWin shows
// as it, but for those whose own byte DosToWin shows as another letter.
TEST(GameTextFromUtf8Test, GivesTheByteThatDosToWinShowsAsTheLetter) {
  std::set<int> shownAsAnother;
  for (int byte = 0x80; byte <= 0x9B; ++byte) shownAsAnother.insert(byte);
  shownAsAnother.insert({0xA0, 0xA1, 0xA3, 0xA4, 0xA5});
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string letter(1, static_cast<char>(byte));
    const GameText converted = GameTextFromUtf8(Cp1252ToUtf8(letter));
    if (shownAsAnother.count(byte) != 0) {
      EXPECT_TRUE(converted.unconvertible);
    } else {
      ASSERT_FALSE(converted.unconvertible);
      EXPECT_EQ(DosToWin(converted.text), letter);
    }
  }
}

}  // namespace
}  // namespace pitboard
