/*
 * Checks ReadProfileString on real files in temporary folders and on a table of cases kept
 * elsewhere. Most single lookups go through Lookup, which turns the filled buffer into a string
 * and checks its end on the way. The tests of a zero size and of a folder as path call the reader
 * directly, because they need its raw count and buffer.
 */
#include "platform/profile_string.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/paths.h"
#include "profile_cases.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

using testing::TempFolder;

std::string Lookup(const std::string& section, const std::string& key, const std::string& path) {
  // The longest text that fits is 254 characters and the closing zero, which is what the "endless
  // value" case below expects.
  char buffer[255];
  // The default is empty, so a missing entry and an empty value look the same here.
  const std::size_t count = ReadProfileString(section, key, "", buffer, sizeof buffer, path);
  EXPECT_LT(count, sizeof buffer);
  EXPECT_EQ(buffer[count], '\0');
  return std::string(buffer, count);
}

TEST(ReadProfileString, FollowsTheRulesOfTheWindowsService) {
  testing::ExpectProfileCases(&ReadProfileString);
}

TEST(ReadProfileString, ReadsTheFileAfreshOnEveryLookup) {
  TempFolder folder;
  const std::string path = folder.Write("language.dic", "[S]\nk=before\n");
  EXPECT_EQ(Lookup("S", "k", path), "before");
  folder.Write("language.dic", "[S]\nk=after\n");
  EXPECT_EQ(Lookup("S", "k", path), "after");
}

TEST(ReadProfileString, FindsTheFileWhateverTheLetterCaseOfItsName) {
  TempFolder folder;
  folder.Write("PITBOARD/LANGUAGE.DIC", "[S]\nk=v\n");
  // The path asked for differs from the written one in the case of both the folder and the file
  // name.
  EXPECT_EQ(Lookup("S", "k", folder.Join(JoinPath("pitboard", "language.dic"))), "v");
}

TEST(ReadProfileString, LeavesTheBufferAloneWhenItHasNoRoom) {
  TempFolder folder;
  const std::string path = folder.Write("language.dic", "[S]\nk=v\n");
  // The '#' is a marker: a closing zero written despite the size of 0 would replace it.
  char buffer[1] = {'#'};
  EXPECT_EQ(ReadProfileString("S", "k", "", buffer, 0, path), 0u);
  EXPECT_EQ(buffer[0], '#');
}

// Damaged or foreign files give whatever entries they hold, never more than
// the buffer, and never bring the reader down.
TEST(ReadProfileString, SurvivesHostileFiles) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(1996);
  std::string binary(1 << 20, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  const std::string endlessLine(5 << 20, 'x');

  struct Case {
    const char* what;
    std::string file;
    std::string expected;
  };
  // The explicit lengths keep std::string from stopping at the first zero byte: 12 counts "[S]", a
  // newline, "k=ab", the zero, "cd" and a newline.
  const std::vector<Case> cases = {
      {"zero byte ends the value", std::string("[S]\nk=ab\0cd\n", 12), "ab"},
      {"zero bytes around the entries", std::string("\0\0\n[S]\0\nk=v\n\0", 14), "v"},
      {"binary data before the entries", binary + "\n[S]\nk=v\n", "v"},
      {"endless line before the entries", endlessLine + "\n[S]\nk=v\n", "v"},
      {"endless value", "[S]\nk=" + endlessLine, std::string(254, 'x')},
      {"endless section name", "[" + endlessLine + "]\nk=v\n[S]\nk=w\n", "w"},
      {"only binary data", binary, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    EXPECT_EQ(Lookup("S", "k", folder.Write("language.dic", c.file)), c.expected);
  }
}

TEST(ReadProfileString, TakesAFolderForAMissingFile) {
  TempFolder folder;
  char buffer[16];
  // 4 is the length of "none" without its closing zero.
  EXPECT_EQ(ReadProfileString("S", "k", "none", buffer, sizeof buffer, folder.path()), 4u);
  EXPECT_STREQ(buffer, "none");
}

}  // namespace
}  // namespace pitboard::platform
