#include "app/main_window_controls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/main_window_fixture.h"
#include "support/season_rows.h"

namespace pitboard {
namespace {

using platform::JoinPath;

class MainWindowControlsTest : public testing::MainWindowFixture {
 protected:
  // The controls over the local files, their drives the temporary folder's
  // root and an extra folder, started on a stored demo game.
  MainWindowControls& Start(const std::string& commandLine = "") {
    MakeStoredDemoGame();
    const std::string root = temp_.path().substr(0, platform::RootLength(temp_.path()));
    controls_ = std::make_unique<MainWindowControls>(
        Services(*local_), std::vector<std::string>{root, volumeDir_}, gameDir_);
    start_ = controls_->Start(commandLine);
    return *controls_;
  }

  // A drive holding one circuit file.
  const std::string volumeFile_ = temp_.Write(JoinPath("Volume", "volume.dat"), "");
  const std::string volumeDir_ = temp_.Join("Volume");
  std::unique_ptr<MainWindowControls> controls_;
  Changed start_ = Changed::kNothing;
};

TEST_F(MainWindowControlsTest, StartsWithTheBrowserInTheTracksetFolder) {
  MainWindowControls& controls = Start();
  EXPECT_TRUE(Has(start_, Changed::kBrowserFolder));
  EXPECT_EQ(controls.Browser().Folder(), TracksetDirIn(gameDir_));
  // The model takes the folder as the folder list holds it.
  EXPECT_EQ(controls.Model().BrowserFolder(), controls.Browser().Folder());
  EXPECT_EQ(controls.FileRowTexts(), testing::DemoTracksetNames());
  EXPECT_EQ(controls.InstalledRowTexts(), testing::SeasonRows());
  // The folder list's current row is the trackset folder itself.
  const ShownFolderRow current = controls.ShownFolderRows().at(controls.CurrentFolderRow());
  EXPECT_EQ(current.text, "trackset");
  EXPECT_TRUE(current.open);
  EXPECT_EQ(controls.SelectedDrive(), 0);
}

TEST_F(MainWindowControlsTest, TakesTheFileOfAFileListRow) {
  MainWindowControls& controls = Start();
  EXPECT_EQ(controls.ClickFile(2), Changed::kLabels);
  EXPECT_EQ(controls.Model().CurrentFile(), Trackset("cote.dat"));
  // Shown in UTF-8: the o with circumflex of the game's code page.
  EXPECT_EQ(controls.LabelTexts()[0], "Circuit de la C\u00F4te");
  for (const int row : {-1, static_cast<int>(testing::DemoTracksetNames().size())}) {
    EXPECT_EQ(controls.ClickFile(row), Changed::kNothing) << row;
    EXPECT_EQ(controls.PressFile(row), std::nullopt) << row;
  }
  EXPECT_EQ(controls.Model().CurrentFile(), Trackset("cote.dat"));

  EXPECT_EQ(controls.PressFile(5), "Lakeside Park, Canada, 1997");
  EXPECT_EQ(controls.Model().CurrentFile(), Trackset("lakeside.dat"));
  EXPECT_EQ(controls.AddCurrentFile(), Changed::kNewSet);
  EXPECT_EQ(controls.NewSetRowTexts(), std::vector<std::string>{"Lakeside Park, Canada, 1997"});
  EXPECT_EQ(controls.RowText(ListName::File1, 2), "cote.dat");
  EXPECT_EQ(controls.RowText(ListName::List2, 1), std::nullopt);
}

// The tips take each list's row text from the rows the controls show, and
// the tip's text comes shown in UTF-8; a point on no row, or past the last
// row, shows no tip.
TEST_F(MainWindowControlsTest, TipsShowTheRowUnderThePointer) {
  MainWindowControls& controls = Start();
  controls.PointerOnList(ListName::File1, 2, 300);
  EXPECT_EQ(controls.Model().CurrentFile(), Trackset("cote.dat"));
  EXPECT_EQ(
      controls.TickTip(true, TipWindow::File1),
      (TipAction{TipCommand::Show, "Circuit de la C\u00F4te, France, 1998", kTipFastIntervalMs}));

  controls.PointerOnList(ListName::List1, 3, 300);
  EXPECT_EQ(controls.TickTip(true, TipWindow::List1).text, testing::SeasonRows()[3]);
  for (const int row : {-1, 16}) {
    controls.PointerOnList(ListName::List1, row, 300);
    EXPECT_EQ(controls.Tips().TipText(ListName::List1), "") << row;
  }
  EXPECT_EQ(controls.TickTip(true, TipWindow::Other),
            (TipAction{TipCommand::Hide, "", kTipSlowIntervalMs}));
}

TEST_F(MainWindowControlsTest, MovesTheFileListWithTheDriveAndTheFolderList) {
  MainWindowControls& controls = Start();
  EXPECT_EQ(controls.ChooseDrive(1), Changed::kBrowserFolder);
  EXPECT_EQ(controls.Browser().Folder(), volumeDir_);
  EXPECT_EQ(controls.Model().BrowserFolder(), volumeDir_);
  EXPECT_EQ(controls.FileRowTexts(), std::vector<std::string>{"volume.dat"});
  EXPECT_EQ(controls.ChooseDrive(2), Changed::kNothing);

  // Back on the first drive, at the folder shown there last; its parent
  // row opens the game's circuits folder.
  ASSERT_EQ(controls.ChooseDrive(0), Changed::kBrowserFolder);
  EXPECT_EQ(controls.Browser().Folder(), TracksetDirIn(gameDir_));
  ASSERT_EQ(controls.OpenFolderRow(controls.CurrentFolderRow() - 1), Changed::kBrowserFolder);
  EXPECT_EQ(controls.Model().BrowserFolder(), JoinPath(gameDir_, "circuits"));
  EXPECT_EQ(controls.FileRowTexts().size(), 16u);
  EXPECT_EQ(controls.OpenFolderRow(-1), Changed::kNothing);

  // "&GP2 Location" points the browser back at the trackset folder.
  dialogs_.answers = {JoinPath(gameDir_, "gp2.exe")};
  EXPECT_TRUE(Has(controls.ChooseGameLocation(), Changed::kBrowserFolder));
  EXPECT_EQ(controls.Browser().Folder(), TracksetDirIn(gameDir_));
  EXPECT_EQ(controls.Model().BrowserFolder(), TracksetDirIn(gameDir_));
  EXPECT_EQ(controls.FileRowTexts(), testing::DemoTracksetNames());
}

// However the player leaves, the exit question is asked once: the program
// has ended, and a later close of the window ends it again without asking.
TEST_F(MainWindowControlsTest, AsksTheExitQuestionOnce) {
  MainWindowControls& controls = Start();
  ASSERT_EQ(controls.ClickInstalled(0), Changed::kLabels);
  ASSERT_EQ(controls.AddCurrentFile(), Changed::kNewSet);
  EXPECT_FALSE(controls.Ended());
  messages_.answers = {Answer::kNo};
  EXPECT_TRUE(controls.Exit());
  EXPECT_TRUE(controls.Ended());
  EXPECT_TRUE(controls.Exit());
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Exit");
  EXPECT_EQ(controls.NewSetRowTexts().size(), 1u);
}

// The find window's walk, its wakes taken as the window's thread takes
// its posted notes, until the walk has ended.
class FindWalk {
 public:
  std::function<void()> Wake() {
    return [this] {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++wakes_;
      }
      woken_.notify_all();
    };
  }
  void TakeUntilEnded(MainWindowControls& controls) {
    for (int tries = 0; tries < 1000 && controls.Find().Walking(); ++tries) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        woken_.wait_for(lock, std::chrono::milliseconds(10), [this] { return wakes_ > 0; });
        wakes_ = 0;
      }
      controls.FoundArrived();
    }
    ASSERT_FALSE(controls.Find().Walking()) << "the walk did not end";
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  int wakes_ = 0;
};

// A circuit of the find window's table is chosen, added and dropped as a
// file of File1 is: the same path, the same row text, the same rules.
TEST_F(MainWindowControlsTest, TheFindWindowAddsAsTheBrowserDoes) {
  MainWindowControls& controls = Start();
  FindWalk walk;
  EXPECT_TRUE(Has(controls.OpenFind(walk.Wake()), FindChanged::kStatus));
  EXPECT_EQ(controls.OpenFind(walk.Wake()), FindChanged::kNothing) << "a second walk began";
  walk.TakeUntilEnded(controls);
  EXPECT_EQ(controls.Find().Status(), "12 circuits");

  controls.TypeFindText("COTE");
  ASSERT_EQ(controls.Find().RowCount(), 1);
  EXPECT_EQ(controls.ClickFound(0), Changed::kLabels);
  EXPECT_EQ(controls.Model().CurrentFile(), Trackset("cote.dat"));
  EXPECT_EQ(controls.LabelTexts()[0], "Circuit de la C\u00F4te");
  EXPECT_EQ(controls.AddCurrentFile(), Changed::kNewSet);
  // The same file from File1 is the same path: already in the New Set.
  ASSERT_EQ(controls.ClickFile(2), Changed::kLabels);
  EXPECT_EQ(controls.AddCurrentFile(), Changed::kNothing);

  // A press gives the text to drag; the drop puts it at the row.
  controls.TypeFindText("lakeside");
  EXPECT_EQ(controls.PressFound(0), "Lakeside Park, Canada, 1997");
  EXPECT_EQ(controls.Find().SelectedRow(), 0);
  EXPECT_EQ(controls.DropOnNewSet(0), Changed::kNewSet);
  EXPECT_EQ(controls.NewSetRowTexts(),
            (std::vector<std::string>{"Lakeside Park, Canada, 1997",
                                      "Circuit de la C\u00F4te, France, 1998"}));
  EXPECT_EQ(controls.Model().NewSet()[0], Trackset("lakeside.dat"));
  for (const int row : {-1, 1}) {
    EXPECT_EQ(controls.ClickFound(row), Changed::kNothing) << row;
    EXPECT_EQ(controls.PressFound(row), std::nullopt) << row;
  }
  EXPECT_TRUE(messages_.shown.empty());
}

// The seventeenth circuit is refused as the browser refuses it, by
// double-click and by drop.
TEST_F(MainWindowControlsTest, TheFindWindowsSeventeenthAddIsRefused) {
  MainWindowControls& controls = Start();
  FindWalk walk;
  controls.OpenFind(walk.Wake());
  walk.TakeUntilEnded(controls);
  for (int row = 0; row < 16; ++row) {
    ASSERT_EQ(controls.ClickInstalled(row), Changed::kLabels);
    ASSERT_EQ(controls.AddCurrentFile(), Changed::kNewSet);
  }
  const std::vector<std::string> full = controls.NewSetRowTexts();
  ASSERT_EQ(controls.ClickFound(3), Changed::kLabels);
  EXPECT_EQ(controls.AddCurrentFile(), Changed::kNothing);
  ASSERT_TRUE(controls.PressFound(4));
  EXPECT_EQ(controls.DropOnNewSet(2), Changed::kNothing);
  EXPECT_EQ(controls.NewSetRowTexts(), full);
  ASSERT_EQ(messages_.shown.size(), 2u);
  for (const testing::FakeMessageBox::Shown& shown : messages_.shown) {
    EXPECT_EQ(shown.text, "You can not add more than 16 track to your track set.");
    EXPECT_EQ(shown.style, MessageStyle::kOk);
    EXPECT_EQ(shown.title, "Pitboard");
  }
}

// Closing the find window stops its walk; the next opening walks again.
TEST_F(MainWindowControlsTest, ClosingTheFindWindowStopsItsWalk) {
  MainWindowControls& controls = Start();
  FindWalk walk;
  controls.OpenFind(walk.Wake());
  controls.CloseFind();
  EXPECT_FALSE(controls.Find().Walking());
  EXPECT_EQ(controls.CloseFind(), FindChanged::kNothing);
  EXPECT_TRUE(Has(controls.OpenFind(walk.Wake()), FindChanged::kRows));
  walk.TakeUntilEnded(controls);
  EXPECT_EQ(controls.Find().Status(), "12 circuits");
}

TEST_F(MainWindowControlsTest, ShowsTheVersionInTheCaption) {
  EXPECT_EQ(MainWindowControls::Caption(), "Pitboard v1.01.00");
}

}  // namespace
}  // namespace pitboard
