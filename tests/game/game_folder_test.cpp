/*
 * Checks how the game folder's paths are put together and taken apart, when a folder counts as
 * existing, and how opening one settles its edition. The path helpers are tested on text alone,
 * with expected values built from the platform's separator so that they hold on each system. The
 * folder tests work on real files in a temporary folder.
 */
#include "game/game_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using platform::kDirSep;
using testing::FaultyFileSystem;
using ::testing::HasSubstr;
using testing::TempFolder;

// A string and not a char, so that "GP2" + kSep joins text; adding a char to a literal would move
// its pointer instead.
const std::string kSep(1, kDirSep);

// Trailing blanks are dropped only when a separator is added. An empty or blank text becomes a
// lone separator, so it can no longer be told from a real path by being empty.
TEST(AddDirSepTest, AddsTheSeparatorUnlessTheTextEndsInOne) {
  struct Case {
    std::string given, expected;
  };
  const std::vector<Case> cases = {
      {"GP2", "GP2" + kSep},
      {"GP2" + kSep, "GP2" + kSep},
      {"games" + kSep + "GP2", "games" + kSep + "GP2" + kSep},
      {"GP2  ", "GP2" + kSep},                     // blanks go before the separator
      {"GP2" + kSep + "  ", "GP2" + kSep + "  "},  // already ends in one: left as it was
      {"", kSep},
      {"   ", kSep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.given + "'");
    // AddDirSep changes its argument in place, so it works on a copy and the case stays as given.
    std::string path = c.given;
    AddDirSep(path);
    EXPECT_EQ(path, c.expected);
  }
}

TEST(F1CTTest, NamesTheInstalledTrackFileWithTwoDigits) {
  const std::string dir = JoinPath("games", "GP2");
  const std::string circuits = JoinPath(dir, "circuits");
  EXPECT_EQ(F1CT(dir, 1), JoinPath(circuits, "f1ct01.dat"));
  EXPECT_EQ(F1CT(dir, 3), JoinPath(circuits, "f1ct03.dat"));
  EXPECT_EQ(F1CT(dir, 16), JoinPath(circuits, "f1ct16.dat"));
  EXPECT_EQ(GameExePathIn(dir), JoinPath(dir, "gp2.exe"));
}

// Eight characters are a separator and the seven of gp2.exe. "C:\gp2.exe" has ten, so two remain:
// "C:". With eight or fewer nothing would remain, and the current folder is kept.
TEST(FolderOfChosenExeTest, CutsTheLastEightCharactersOfALongerName) {
  struct Case {
    std::string chosen, expected;
  };
  const std::string current = "current";
  const std::vector<Case> cases = {
      {JoinPath(JoinPath("games", "GP2"), "gp2.exe"), JoinPath("games", "GP2")},
      {"C:\\gp2.exe", "C:"},  // the cut counts characters, whatever the separator
      {"X" + kSep + "gp2.exe", "X"},
      {kSep + "gp2.exe", current},  // exactly 8 characters
      {"gp2.exe", current},
      {"", current},  // a cancelled dialog
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.chosen + "'");
    EXPECT_EQ(FolderOfChosenExe(c.chosen, current), c.expected);
  }
}

TEST(DirExistsTest, TrueForSearchableFoldersOnly) {
  TempFolder temp;
  temp.Write(JoinPath("full", "file.dat"), "x");
  temp.Write("plain.dat", "x");
  const auto files = MakeLocalFileSystem();
  ASSERT_TRUE(files->CreateFolder(temp.Join("empty")).ok());
  struct Case {
    std::string path;
    bool exists;
  };
  // A separator at the end makes no difference, an empty folder exists as much as a full one, and
  // a regular file is no folder even though its path exists.
  const std::vector<Case> cases = {
      {temp.Join("full"), true},       {temp.Join("full") + kSep, true},
      {temp.Join("empty"), true},  // its own "." entry is found
      {temp.Join("missing"), false},   {JoinPath(temp.Join("missing"), "deeper"), false},
      {temp.Join("plain.dat"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DirExists(c.path, *files), c.exists);
  }
}

// Opens the same folder three times: without gp2.exe, with a known size and with an unknown one.
// The edition passed in is the fallback, and only a known size replaces it.
TEST(OpenGameFolderTest, TakesTheEditionFromTheSizeOfGp2ExeOnly) {
  TempFolder temp;
  const auto files = MakeLocalFileSystem();
  const std::string dir = temp.Join("GP2");
  ASSERT_TRUE(files->CreateFolder(dir).ok());

  OpenedGameFolder opened = OpenGameFolder(dir, Edition::Dutch, *files);
  EXPECT_EQ(opened.game.GameExePath, JoinPath(dir, "gp2.exe"));
  EXPECT_FALSE(opened.exeFound);
  EXPECT_EQ(opened.game.GameEdition, Edition::Dutch);  // kept without gp2.exe

  // Gives gp2.exe nothing but a length, as the edition is judged by size and not by content. Dutch
  // is passed in again, so the French result can only come from the size.
  ASSERT_TRUE(files->SetFileLength(opened.game.GameExePath, 5707369).ok());
  opened = OpenGameFolder(dir, Edition::Dutch, *files);
  EXPECT_TRUE(opened.exeFound && opened.editionKnown);
  EXPECT_EQ(opened.exeSize, 5707369u);
  EXPECT_EQ(opened.game.GameEdition, Edition::French);

  // One byte more than the French size. Spanish is passed in this time, so a result of French
  // would show a loose match and Dutch a value left from the earlier calls.
  ASSERT_TRUE(files->SetFileLength(opened.game.GameExePath, 5707370).ok());
  opened = OpenGameFolder(dir, Edition::Spanish, *files);
  EXPECT_TRUE(opened.exeFound);
  EXPECT_FALSE(opened.editionKnown);
  EXPECT_EQ(opened.game.GameEdition, Edition::Spanish);  // an unknown size keeps it
}

}  // namespace
}  // namespace pitboard
