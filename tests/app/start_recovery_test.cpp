#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/rollback_journal.h"
#include "support/folder_snapshot.h"
#include "support/main_window_fixture.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

class StartRecoveryTest : public MainWindowFixture {
 protected:
  // A stored demo game left as an installation leaves it when it is killed
  // after replacing slot 1: the new file in place, the old kept beside it.
  void InterruptedInstallation() {
    MakeStoredDemoGame();
    before_ = TakeSnapshot(gameDir_);
    temp_.Write("GP2/" + std::string(kJournalName),
                EncodeJournal({{JournalEntry::Kind::kTrackFile, 1, 0, ""}}));
    fs::rename(F1CT(gameDir_, 1), OldFilePath(F1CT(gameDir_, 1)));
    temp_.Write("GP2/circuits/f1ct01.dat", "a new circuit");
  }

  Snapshot before_;
};

TEST_F(StartRecoveryTest, TheStartPutsBackAnInterruptedInstallationAndSaysSo) {
  InterruptedInstallation();
  MainWindowModel& model = StartModel();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            "An installation into " + gameDir_ +
                " was interrupted; its track files and gp2.exe have been put back as they were "
                "before it.");
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kInformation);
  EXPECT_EQ(messages_.shown[0].title, "Recover Installation");
  // The snapshot dates from before the journal was written, so equality asks for the old slot 1
  // and for a folder without the journal.
  EXPECT_TRUE(TakeSnapshot(gameDir_) == before_);
  // The installed set is listed from the circuits put back.
  ASSERT_EQ(model.InstalledRows().size(), 16u);
  EXPECT_NE(model.InstalledRows()[0].text.find("Interlagos"), std::string::npos)
      << model.InstalledRows()[0].text;
}

TEST_F(StartRecoveryTest, AJournalCutOffIsRemovedAndAFolderWithoutOneIsLeftAlone) {
  MakeStoredDemoGame();
  const Snapshot clean = TakeSnapshot(gameDir_);
  StartModel();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(TakeSnapshot(gameDir_) == clean);

  // Its journal cut off while it was written under its draft name.
  temp_.Write("GP2/" + std::string(kJournalName) + ".pitboard-new", "PITBOARD JOURNAL");
  StartModel();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kInformation);
  EXPECT_NE(messages_.shown[0].text.find("before it changed anything"), std::string::npos);
  EXPECT_TRUE(TakeSnapshot(gameDir_) == clean);

  // At its own name a journal is whole; one that is not is damage, kept.
  messages_.shown.clear();
  temp_.Write("GP2/" + std::string(kJournalName), "PITBOARD JOURNAL");
  const Snapshot damaged = TakeSnapshot(gameDir_);
  StartModel();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kExclamation);
  EXPECT_NE(messages_.shown[0].text.find("is damaged"), std::string::npos);
  EXPECT_TRUE(TakeSnapshot(gameDir_) == damaged);
}

}  // namespace
}  // namespace pitboard::testing
