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

}  // namespace
}  // namespace pitboard::platform
