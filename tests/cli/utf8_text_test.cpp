#include "cli/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard::cli {
namespace {

TEST(Utf8TextTest, MapsCodePage1252ByteByByte) {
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
      {"\x81\x8D\x8F\x90\x9D",     // the five undefined bytes
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Cp1252ToUtf8(c.in), c.out);
  }
}

}  // namespace
}  // namespace pitboard::cli
