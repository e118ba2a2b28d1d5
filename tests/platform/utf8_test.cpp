#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard::platform {
namespace {

TEST(Utf8Test, EncodesAndDecodesEveryLength) {
  for (const char32_t c : {U'\0', U'\x7F', U'\u0080', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFF',
                           U'\U00010000', U'\U0010FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    std::string text;
    AppendUtf8(text, c);
    const auto decoded = DecodeUtf8(text + "rest");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->character, c);
    EXPECT_EQ(decoded->length, text.size());
  }
  std::string euro;
  AppendUtf8(euro, U'\u20AC');
  EXPECT_EQ(euro, "\xE2\x82\xAC");
}

TEST(Utf8Test, RefusesWhatIsNoWellFormedCharacter) {
  const std::string cases[] = {
      "",
      "\x80",              // a continuation byte alone
      "\xE9t\xE9",         // Latin-1
      "\xC3",              // cut
      "\xE2\x82",          // cut
      "\xC3(",             // not continued
      "\xC0\xAF",          // overlong "/"
      "\xE0\x80\xAF",      // overlong "/"
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF8\x88\x80\x80\x80",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DecodeUtf8(text));
  }
}

TEST(Utf8Test, ABrokenSequenceStandsForItsWellFormedStartAndSaysWhenTheEndCutIt) {
  struct Case {
    std::string text;
    std::size_t length;
    bool cut;
  };
  const Case cases[] = {
      {"\x80x", 1, false},         // a continuation byte alone
      {"\xE2\x82", 2, true},       // the end of the text cut it
      {"\xE2\x82(", 2, false},     // a byte that does not continue it
      {"\xF0\x9F\x98", 3, true},   // cut after three of four
      {"\xE0\x80\xAF", 1, false},  // overlong: the second byte is out of range
      {"\xF8\x88\x80\x80", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Utf8Sequence sequence = ScanUtf8(c.text);
    EXPECT_FALSE(sequence.character);
    EXPECT_EQ(sequence.length, c.length);
    EXPECT_EQ(sequence.cut, c.cut);
  }
  const Utf8Sequence euro = ScanUtf8("\xE2\x82\xAC!");
  EXPECT_EQ(euro.character, U'\u20AC');
  EXPECT_EQ(euro.length, 3u);
}

}  // namespace
}  // namespace pitboard::platform
