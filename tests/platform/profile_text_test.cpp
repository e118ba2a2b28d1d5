#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pitboard::platform {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

std::string WholeText(const std::string& bytes) {
  std::istringstream in(bytes);
  ProfileText text(in);
  std::string out;
  while (text.Read(out)) {
  }
  return out;
}

// The text is read in pieces of 64 KiB, so a character may be split between
// two of them; it must come out whole all the same. Each file is filler
// ("a" in its encoding) and then the bytes that matter.
TEST(ProfileText, DecodesCharactersSplitBetweenPieces) {
  const std::string utf8 = "\xEF\xBB\xBF", utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  auto le = [](std::size_t units) {
    std::string bytes;
    for (std::size_t i = 0; i < units; ++i) bytes += std::string("a\0", 2);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t filler;  // the number of "a" at the start of the text
    std::string tail;    // the text after them
  };
  const std::vector<Case> cases = {
      {"bytes as they are", std::string(kPiece - 1, 'a') + "\xC3\xA9", kPiece - 1, "\xC3\xA9"},
      {"UTF-8 letter across pieces", utf8 + std::string(kPiece - 4, 'a') + "\xC3\xA9z", kPiece - 4,
       "\xE9z"},
      {"UTF-8 euro sign across pieces", utf8 + std::string(kPiece - 5, 'a') + "\xE2\x82\xACz",
       kPiece - 5, "\x80z"},
      {"UTF-8 beyond U+FFFF across pieces",
       utf8 + std::string(kPiece - 5, 'a') + "\xF0\x9F\x8F\x81z", kPiece - 5, "??z"},
      {"UTF-8 cut short at the end", utf8 + "a\xE2\x82", 1, "?"},
      {"UTF-8 stray continuation byte", utf8 + "a\x82z", 1, "?z"},
      {"UTF-8 overlong form", utf8 + "a\xC0\xAF", 1, "??"},
      {"UTF-16LE over two pieces", utf16le + le(kPiece / 2) + std::string("\xE9\0", 2), kPiece / 2,
       "\xE9"},
      {"UTF-16LE odd last byte", utf16le + le(1) + "z", 1, ""},
      {"UTF-16BE beyond U+FFFF", utf16be + std::string("\0a\xD8\x3C\xDF\xC1\0z", 8), 1, "??z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = WholeText(c.bytes);
    ASSERT_EQ(text.size(), c.filler + c.tail.size());
    EXPECT_EQ(text.find_first_not_of('a'), c.tail.empty() ? std::string::npos : c.filler);
    EXPECT_EQ(text.substr(c.filler), c.tail);
  }
}

TEST(Windows1252Byte, MapsTheCodePagesCharacters) {
  EXPECT_EQ(Windows1252Byte(U'A'), 'A');
  EXPECT_EQ(Windows1252Byte(U'\u00E9'), '\xE9');
  EXPECT_EQ(Windows1252Byte(U'\u20AC'), '\x80');
  EXPECT_EQ(Windows1252Byte(U'\u0178'), '\x9F');
  EXPECT_EQ(Windows1252Byte(U'\u0081'), '\x81');
  EXPECT_EQ(Windows1252Byte(U'\u0080'), '?');
  EXPECT_EQ(Windows1252Byte(U'\u4E2D'), '?');
}

}  // namespace
}  // namespace pitboard::platform
