#include "platform/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard::platform {
namespace {

TEST(AsciiTest, FoldsTheTwentySixLettersAndNothingElse) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const char c = static_cast<char>(byte);
    const bool upper = byte >= 'A' && byte <= 'Z';
    EXPECT_EQ(LowerAscii(c), upper ? static_cast<char>(byte + 32) : c);
  }
}

TEST(AsciiTest, ComparesTextsWithoutRegardToTheCaseOfAsciiLetters) {
  struct Case {
    std::string a, b;
    bool equal;
  };
  const Case cases[] = {
      {"#GP2INFO", "#gp2info", true},
      {"Season.TRK", "season.trk", true},
      {"", "", true},
      {"trk", "trk ", false},
      // The accented capital and small letters of code page 1252 (E acute)
      // and of code page 437 stay apart.
      {"\xC9tats", "\xE9tats", false},
      {"\x90", "\x82", false},
      // The bytes next to the letters are no letters.
      {"@[`{", "`{@[", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.equal);
  }
}

}  // namespace
}  // namespace pitboard::platform
