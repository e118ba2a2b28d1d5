/*
 * Tests how text becomes search keys and how a query is matched against them. Text in code page
 * 1252 or UTF-8 is folded to the same plain lower-case form, so a query can find a name whichever
 * coding it came in. A key is a row of folded fields, each closed by kSearchKeyFieldEnd, and a
 * query matches when each of its words is found there.
 */
#include "catalog/search_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

std::string FoldedCp1252(const std::string& text) {
  std::string out;
  AppendFoldedCp1252(text, out);
  return out;
}

std::string FoldedUtf8(const std::string& text) {
  std::string out;
  AppendFoldedUtf8(text, out);
  return out;
}

TEST(SearchText, FoldsCaseAndAccentsOfBothCodings) {
  struct Case {
    std::string cp1252;
    std::string utf8;
    std::string folded;
  };
  // Both spellings of a row must fold alike, and one letter may become two, as the sharp s does in
  // strasse.
  const std::vector<Case> cases = {
      {"SUZUKA", "Suzuka", "suzuka"},
      {"N\xFCrburgring",
       "N\xC3\x9C"
       "rburgring",
       "nurburgring"},
      {"Jos\xE9 Pi\xF1"
       "a",
       "JOS\xC3\x89 PI\xC3\x91"
       "A",
       "jose pina"},
      {"Stra\xDF"
       "e",
       "STRA\xC3\x9F"
       "E",
       "strasse"},
      {"\xC6r\xF8", "\xC3\x86R\xC3\x98", "aero"},
      {"\x8C"
       "uvre \x8A"
       "koda",
       "\xC5\x93UVRE \xC5\xA0KODA", "oeuvre skoda"},
      // Control characters never reach a key; a tab is a space.
      {"a\x1B[2Jb\tc\x81", "a\x1B[2Jb\tc", "a[2jb c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldedCp1252(c.cp1252), c.folded) << c.folded;
    EXPECT_EQ(FoldedUtf8(c.utf8), c.folded) << c.folded;
  }
  // A decomposed accent (as some systems spell file names) and a stray byte
  // are dropped; a letter outside the Latin ones stays as it is.
  EXPECT_EQ(FoldedUtf8("Cafe\xCC\x81\xFF"), "cafe");
  // These are two Cyrillic letters; the first is a capital and keeps its case.
  EXPECT_EQ(FoldedUtf8("\xD0\x9C\xD0\xBE"), "\xD0\x9C\xD0\xBE");
}

TEST(SearchText, EveryWordMustBeHeldByOneField) {
  std::string key;
  for (const char* field : {"Monte-Carlo", "Monaco", "1994", "Microprose", "f1ct04.dat"}) {
    AppendFoldedCp1252(field, key);
    key += kSearchKeyFieldEnd;
  }
  struct Case {
    const char* query;
    bool matches;
  };
  // monaco1994 fails because the field end parts Monaco from 1994, while the two words of MONACO
  // 1994 may lie in different fields. The ü folds to u, which no field here holds.
  const Case cases[] = {
      {"", true},      {"   ", true},         {"monte carlo", true}, {"MONACO 1994", true},
      {"f1ct", true},  {"micro  1994", true}, {"monaco1994", false}, {"monaco 1995", false},
      {"MÓNTÉ", true}, {"ü", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchQuery(c.query).Matches(key), c.matches) << c.query;
  EXPECT_TRUE(SearchQuery(" \t ").FindsEverything());
  EXPECT_EQ(SearchQuery("  Suzùka\t1998 ").words(), (std::vector<std::string>{"suzuka", "1998"}));
}

}  // namespace
}  // namespace pitboard
