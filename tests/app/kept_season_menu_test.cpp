/*
 * Checks that putting a kept season back asks first, changes nothing on a No, and returns both the
 * game's files and the installed list to their earlier state. Snapshots of the game folder, taken
 * before the model starts and after an installation, serve as the two states to compare with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/folder_snapshot.h"
#include "support/main_window_fixture.h"

namespace pitboard::testing {
namespace {

using KeptSeasonMenuTest = MainWindowFixture;

// The two entries of "&Configuration" that put a kept season back.
TEST_F(KeptSeasonMenuTest, RestoreAndUndoAskFirstAndListTheSeasonPutBack) {
  MakeStoredDemoGame();
  const Snapshot original = TakeSnapshot(gameDir_);
  MainWindowModel& model = StartModel();
  std::vector<std::string> rows;
  for (const CircuitRow& row : model.InstalledRows()) rows.push_back(row.text);

  // Nothing kept yet: the reason, under the entry's title.
  messages_.answers = {Answer::kYes};
  // The question comes even with nothing to undo; the Yes then leads to a second box giving the
  // reason.
  EXPECT_EQ(model.UndoLastInstallation(), Changed::kNothing);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kYesNoQuestion);
  EXPECT_EQ(messages_.shown[0].title, "Undo Last Installation");
  EXPECT_EQ(messages_.shown[1].style, MessageStyle::kExclamation);
  EXPECT_NE(messages_.shown[1].text.find("There is no installation to undo"), std::string::npos);

  // Installing a set with one added circuit gives the restore something to reverse.
  model.ClickFile(TracksetDirIn(gameDir_), "cote.dat");
  model.AddCurrentFile();
  Changed changes = Changed::kNothing;
  ASSERT_TRUE(model.InstallNewSet(changes));
  const Snapshot installed = TakeSnapshot(gameDir_);

  // No: nothing changes.
  messages_.shown.clear();
  messages_.answers = {Answer::kNo};
  EXPECT_EQ(model.RestoreOriginalSeason(), Changed::kNothing);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Restore Original Season");
  EXPECT_TRUE(TakeSnapshot(gameDir_) == installed);

  messages_.answers = {Answer::kYes};
  // Has tests for one flag, so the restore may report other changes too.
  EXPECT_TRUE(Has(model.RestoreOriginalSeason(), Changed::kInstalledSet));
  std::vector<std::string> listed;
  for (const CircuitRow& row : model.InstalledRows()) listed.push_back(row.text);
  EXPECT_EQ(listed, rows);
  Snapshot now = TakeSnapshot(gameDir_);
  // Files ending in .season aren't part of the original folder and stay after the restore, so they
  // are dropped before comparing.
  std::erase_if(now, [](const auto& entry) { return entry.first.ends_with(".season"); });
  EXPECT_TRUE(now == original);
}

}  // namespace
}  // namespace pitboard::testing
