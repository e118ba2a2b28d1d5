// The window's "Save TrackList" where something else than a regular file is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/main_window_model.h"
#include "support/folder_snapshot.h"
#include "support/main_window_fixture.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

class TrackListMenuOnPosixTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override { MakeStoredDemoGame(); }
};

// A named pipe chosen in the save dialog is refused with a message that
// says what it is; the pipe stays, nothing is written beside it, and the
// New Set and the list's path are as they were.
TEST_F(TrackListMenuOnPosixTest, SavingOntoANamedPipeIsRefusedWithAMessage) {
  MainWindowModel& model = StartModel();
  model.ClickFile(TracksetDirIn(gameDir_), "lakeside.dat");
  ASSERT_EQ(model.AddCurrentFile(), Changed::kNewSet);
  const std::string pipe = temp_.Join("season.trk");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const testing::Snapshot before = testing::TakeSnapshot(temp_.path());
  dialogs_.answers = {pipe};

  EXPECT_FALSE(model.SaveTrackListAs());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            "The track list '" + pipe +
                "' cannot be saved. It is a named pipe, not a regular file; a track list is "
                "saved only over a regular file or under a new name.");
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kExclamation);
  EXPECT_EQ(messages_.shown[0].title, "Save Track List");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(testing::TakeSnapshot(temp_.path()) == before);
  EXPECT_EQ(model.TrackListPath(), "");
  EXPECT_EQ(model.NewSetRows().size(), 1u);
}

}  // namespace
}  // namespace pitboard
