/*
 * Runs CheckInstalledSet and CheckSet on a demo game in a temporary folder and compares the
 * findings by slot, kind, text and refusal. A path's slot is its place in the list, counted from
 * 1, while findings on the set as a whole carry slot 0. The tests index the findings, so they rely
 * on slot order with those on the whole set last. A refusal among the findings makes the set
 * refused; a warning such as a cut name does not.
 */
#include "game/set_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installed_set.h"
#include "platform/paths.h"
#include "support/circuit_files.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::HeaderTrackFile;
using testing::TempFolder;

// The fixture is built anew for each test, so a test may delete track files or swap the dictionary
// without touching the next.
class SetCheckTest : public ::testing::Test {
 protected:
  SetCheckTest() {
    EXPECT_TRUE(MakeDemoGame(game_.GameDir, *files_).ok());
    language_.dictionaryPath = temp_.Write("empty.dic", "");
  }

  std::string Trackset(const std::string& file) const {
    return JoinPath(JoinPath(JoinPath(game_.GameDir, "circuits"), "trackset"), file);
  }

  // Only name, country and laps vary. The default of 60 laps raises no finding, so a test sees
  // just what it planted.
  std::string Circuit(const std::string& file, const std::string& name, const std::string& country,
                      const std::string& laps = "60") {
    const TrackInfo info{name, country, "Ed", "Au", "1997", "Ev", "De", laps};
    return temp_.Write(file, HeaderTrackFile(info));
  }

  // The findings as slot, kind and text, for messages.
  static std::string Listed(const SetCheck& check) {
    std::string listed;
    for (const Finding& finding : check.findings)
      listed += std::to_string(finding.slot) + " " +
                std::to_string(static_cast<int>(finding.kind)) + " " + finding.text + "\n";
    return listed;
  }

  // Members are built in the order of their declaration: game_ takes its paths from temp_, so
  // temp_ has to stay above it, and the constructor's body needs both game_ and files_.
  TempFolder temp_;
  GameFolder game_{temp_.Join("game"), GameExePathIn(temp_.Join("game")), Edition::English};
  std::unique_ptr<FileSystem> files_ = MakeLocalFileSystem();
  Language language_;
};

TEST_F(SetCheckTest, TheDemoGameHoldsNoFalseFinding) {
  const SetCheck installed = CheckInstalledSet(game_, language_, *files_);
  EXPECT_TRUE(installed.Clean()) << Listed(installed);

  // The custom circuits hold the two findings they were made to show.
  const std::vector<std::string> custom = {Trackset("lakeside.dat"), Trackset("azzurro.dat"),
                                           Trackset("ostra.dat"), Trackset("pampa.dat")};
  const SetCheck set = CheckSet(custom, game_, language_, *files_);
  ASSERT_EQ(set.findings.size(), 2u) << Listed(set);
  EXPECT_EQ(set.findings[0].kind, FindingKind::NameCut);
  EXPECT_EQ(set.findings[0].slot, 2u);
  // The text shown is 9 + 1 + 5 + 1 + 6 = 22 characters, blanks included.
  EXPECT_EQ(set.findings[0].text,
            "the name will be cut: GP2 keeps 22 characters and will show \"Autodromo Porto "
            "Azzurr\"");
  EXPECT_EQ(set.findings[1].kind, FindingKind::DefaultLaps);
  EXPECT_EQ(set.findings[1].slot, 3u);
  EXPECT_FALSE(set.Refused());
}

TEST_F(SetCheckTest, FindsWhatGp2AndTheInstallationWillMakeOfEachSlot) {
  std::string wrongSum = testing::ReadFileBytes(Trackset("cote.dat"));
  // One flipped bit leaves the length as it was, so the checksum is the only finding expected for
  // slot 1.
  wrongSum[100] ^= 0x20;
  struct Expected {
    std::size_t slot;
    FindingKind kind;
    const char* textPart;
    bool refusal;
  };
  const std::vector<std::string> paths = {
      temp_.Write("wrong-sum.dat", wrongSum),
      temp_.Write("notes.dat", "hello"),
      temp_.Join("missing.dat"),
      Circuit("long-country.dat", "Ring", "Federal Republic of Germany"),
      Circuit("no-laps.dat", "Ring", "Italy", "many"),
      Trackset("lakeside.dat"),
      Trackset("lakeside.dat"),
      temp_.path(),
      Circuit("long-race.dat", "Ring", "Italy", "256"),
  };
  // Slot 2 has two findings and slot 6 none, because a repeated path is reported at the later
  // slot, 7. "many" gives no number and falls back to 80 laps, whereas "256" is a number just
  // above the limit and is refused.
  const Expected expected[] = {
      {1, FindingKind::Refused, "GP2 will not load this file: its checksum is wrong", true},
      {2, FindingKind::NotATrack, "not a GP2 track file: it is too short", true},
      {2, FindingKind::DefaultLaps, "the installation will use 80 laps", false},
      {3, FindingKind::Missing, "GP2 will show \"Missing File\"", false},
      {4, FindingKind::CountryCut,
       "the country will be cut: GP2 keeps 22 characters and will show \"Federal Republic of "
       "Ge\"",
       false},
      {5, FindingKind::DefaultLaps, "no lap count can be read: the installation will use 80 laps",
       false},
      {7, FindingKind::SameFile, "the same file as slot 6", false},
      // A folder is no file, as for the installation.
      {8, FindingKind::Missing, "missing file", false},
      {9, FindingKind::LapsTooMany,
       "the lap count \"256\" is not a whole number from 0 to 255: the installation will refuse",
       true},
  };
  const SetCheck check = CheckSet(paths, game_, language_, *files_);
  // A wrong count has to end the test here, since the loop below indexes the findings by the
  // expected count.
  ASSERT_EQ(check.findings.size(), std::size(expected)) << Listed(check);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const Finding& finding = check.findings[i];
    EXPECT_EQ(finding.slot, expected[i].slot);
    EXPECT_EQ(finding.kind, expected[i].kind);
    EXPECT_NE(finding.text.find(expected[i].textPart), std::string::npos) << finding.text;
    EXPECT_EQ(finding.refusal, expected[i].refusal);
  }
  EXPECT_TRUE(check.Refused());
}

// A source missing now that is the track file of a lower slot is written
// by the installation before it gets there: no missing file.
TEST_F(SetCheckTest, ATrackFileThatALowerSlotWritesIsNoMissingFile) {
  const std::string second = F1CT(game_.GameDir, 2);
  ASSERT_TRUE(files_->DeleteFile(second).ok());
  // Slot 2 writes azzurro.dat to the deleted path and slot 3 then reads it there, so both get the
  // same circuit. Its cut name is reported once, at slot 2.
  const std::vector<std::string> paths = {Trackset("lakeside.dat"), Trackset("azzurro.dat"),
                                          second};
  const SetCheck check = CheckSet(paths, game_, language_, *files_);
  ASSERT_EQ(check.findings.size(), 2u) << Listed(check);
  EXPECT_EQ(check.findings[0].kind, FindingKind::NameCut);
  EXPECT_EQ(check.findings[1].kind, FindingKind::SameFile);
  EXPECT_EQ(check.findings[1].slot, 3u);
  EXPECT_EQ(check.findings[1].text,
            "the installation writes this file in slot 2 first: the slot gets the circuit of "
            "slot 2");
}

TEST_F(SetCheckTest, FindsANameRegionThatOverflowsAndFilesBeyondTheSeason) {
  // Long adjectives of the dictionary fill the region.
  language_.dictionaryPath =
      temp_.Write("long.dic", "[English_Adj]\nX=" + std::string(254, 'a') + "\n");
  std::vector<std::string> paths;
  // Each of the 16 circuits has the country X and so draws the adjective of 254 letters: 16 * 254
  // = 4064 bytes, over the 2992 of the region. Their contents are equal but their paths differ, so
  // none is reported as the same file.
  for (int slot = 0; slot < kSlotCount; ++slot)
    paths.push_back(Circuit("x" + std::to_string(slot) + ".dat", "Ex", "X"));
  // A file after the 16th is still checked on its own.
  paths.push_back(temp_.Write("notes.dat", "hello"));
  const SetCheck check = CheckSet(paths, game_, language_, *files_);
  ASSERT_EQ(check.findings.size(), 4u) << Listed(check);
  EXPECT_EQ(check.findings[0].kind, FindingKind::NotATrack);
  EXPECT_EQ(check.findings[0].slot, 17u);
  EXPECT_EQ(check.findings[1].kind, FindingKind::DefaultLaps);
  // Too many files is a finding on the whole list, hence slot 0, and no refusal by itself.
  EXPECT_EQ(check.findings[2].kind, FindingKind::BeyondSeason);
  EXPECT_EQ(check.findings[2].slot, 0u);
  EXPECT_FALSE(check.findings[2].refusal);
  EXPECT_EQ(check.findings[3].kind, FindingKind::NameRegionFull);
  EXPECT_EQ(check.findings[3].slot, 0u);
  EXPECT_NE(check.findings[3].text.find("more than the 2992 bytes"), std::string::npos);
  EXPECT_TRUE(check.Refused());
}

}  // namespace
}  // namespace pitboard
