#include "app/hover_tips.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "support/main_window_fixture.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::ReadFileBytes;

const char* const kLakesideRow = "Lakeside Park, Canada, 1997";
const char* const kCoteRow = "Circuit de la C\xF4te, France, 1998";
const char* const kPinewoodRow = "Pinewood Ring, Great Britain, 1996";

TipAction Show(const std::string& text, int interval = kTipFastIntervalMs) {
  return {TipCommand::Show, text, interval};
}
TipAction Hide(int interval = kTipFastIntervalMs) { return {TipCommand::Hide, "", interval}; }
TipAction Nothing(int interval = kTipFastIntervalMs) { return {TipCommand::Nothing, "", interval}; }

TEST(PlaceTipTest, PutsTheTipBelowAndLeftOfThePointerAroundItsLabel) {
  EXPECT_EQ(PlaceTip(100, 200, 150, 13), (TipGeometry{98, 218, 162, 19}));
  // Near the screen's edge it is not moved back onto the screen.
  EXPECT_EQ(PlaceTip(1919, 1079, 300, 13), (TipGeometry{1917, 1097, 312, 19}));
  EXPECT_EQ(PlaceTip(0, 0, 0, 0), (TipGeometry{-2, 18, 12, 6}));
}

class HoverTipsTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MakeStoredDemoGame();
    StartModel();
  }

  std::string Trackset(const std::string& name) const {
    return JoinPath(TracksetDirIn(gameDir_), name);
  }
};

// The same gestures over List1 and List2, whose tips show the row's text.
TEST_F(HoverTipsTest, ATipOverAListShowsTheRowsTextAndMovesOnlyWithANewText) {
  for (const auto& [list, window] : std::vector<std::pair<ListName, TipWindow>>{
           {ListName::List1, TipWindow::List1}, {ListName::List2, TipWindow::List2}}) {
    SCOPED_TRACE(window == TipWindow::List1 ? "List1" : "List2");
    HoverTips tips(*model_);
    EXPECT_EQ(tips.IntervalMs(), kTipFastIntervalMs);

    // Coming into the list from elsewhere shows the row's text at a tick.
    EXPECT_EQ(tips.TimerTick(true, TipWindow::Other), Hide(kTipSlowIntervalMs));
    tips.ListTip(list, 0, "Interlagos, Brazil, 1994", 120);
    EXPECT_EQ(tips.TipText(list), "Interlagos, Brazil, 1994");
    EXPECT_EQ(tips.TimerTick(true, window), Show("Interlagos, Brazil, 1994"));
    EXPECT_EQ(tips.TimerTick(true, window), Nothing());

    // Moving within the row, or to a neighbour with the same text, leaves
    // the tip where it is.
    tips.ListTip(list, 0, "Interlagos, Brazil, 1994", 900);
    tips.ListTip(list, 1, "Interlagos, Brazil, 1994", 900);
    EXPECT_EQ(tips.TimerTick(true, window), Nothing());

    // The next row with another text moves the tip with the new text.
    tips.ListTip(list, 2, "Monza, Italy, 1994", 900);
    EXPECT_EQ(tips.TimerTick(true, window), Show("Monza, Italy, 1994"));

    // Below the last row the tip stays until the pointer leaves the list;
    // coming back onto the same row shows it again.
    tips.ListTip(list, -1, "", 900);
    EXPECT_EQ(tips.TipText(list), "");
    EXPECT_EQ(tips.TimerTick(true, window), Nothing());
    tips.ListTip(list, 2, "Monza, Italy, 1994", 900);
    EXPECT_EQ(tips.TimerTick(true, window), Show("Monza, Italy, 1994"));

    // Over the tip itself the tip hides; elsewhere it hides and the timer
    // slows down until the pointer comes back.
    EXPECT_EQ(tips.TimerTick(true, TipWindow::Tip), Hide());
    EXPECT_EQ(tips.TimerTick(true, TipWindow::Other), Hide(kTipSlowIntervalMs));
    EXPECT_EQ(tips.TimerTick(true, TipWindow::Other), Nothing(kTipSlowIntervalMs));
    EXPECT_EQ(tips.TimerTick(true, TipWindow::None), Nothing(kTipSlowIntervalMs));
    EXPECT_EQ(tips.TimerTick(true, window), Show("Monza, Italy, 1994"));

    // Coming from the row to an empty part of the list and out: the tip of
    // no row hides when the pointer enters the list again.
    tips.ListTip(list, -1, "", 900);
    EXPECT_EQ(tips.TimerTick(true, TipWindow::Other), Hide(kTipSlowIntervalMs));
    EXPECT_EQ(tips.TimerTick(true, window), Hide());
  }
}

// While a message box or a dialog is open, or another program is active,
// nothing changes: a tip that is showing stays, a new row waits.
TEST_F(HoverTipsTest, NothingChangesWhileTheMainWindowIsNotActive) {
  HoverTips tips(*model_);
  tips.ListTip(ListName::List2, 0, kLakesideRow, 100);
  ASSERT_EQ(tips.TimerTick(true, TipWindow::List2), Show(kLakesideRow));

  tips.ListTip(ListName::List2, 1, kCoteRow, 100);
  for (TipWindow window : {TipWindow::List2, TipWindow::Other, TipWindow::Tip}) {
    EXPECT_EQ(tips.TimerTick(false, window), Nothing());
  }
  EXPECT_EQ(tips.LastTipWindow(), TipWindow::None);
  EXPECT_EQ(tips.IntervalMs(), kTipFastIntervalMs);
  EXPECT_EQ(tips.TimerTick(true, TipWindow::List2), Show(kCoteRow));
}

// Over File1 the tip reads the file, once for each new file name, left of
// the 2200-twip line only, without touching the labels.
TEST_F(HoverTipsTest, AFileIsReadOnceWhenThePointerEntersItsRow) {
  HoverTips tips(*model_);
  model_->ClickInstalled(0);
  const std::array<std::string, 8> labels = model_->Labels();

  tips.ListTip(ListName::File1, 3, "lakeside.dat", 300);
  EXPECT_EQ(tips.TipText(ListName::File1), kLakesideRow);
  EXPECT_EQ(tips.LastTipFile(), "lakeside.dat");
  EXPECT_EQ(model_->CurrentFile(), Trackset("lakeside.dat"));
  EXPECT_EQ(model_->CurrentInfo().Name, "Lakeside Park");
  EXPECT_EQ(model_->Labels(), labels);
  EXPECT_EQ(tips.TimerTick(true, TipWindow::File1), Show(kLakesideRow));

  // Moving within the row reads nothing again, even when the file changed.
  ASSERT_TRUE(
      local_->WriteFile(Trackset("lakeside.dat"), ReadFileBytes(Trackset("cote.dat"))).ok());
  tips.ListTip(ListName::File1, 3, "lakeside.dat", 600);
  EXPECT_EQ(tips.TipText(ListName::File1), kLakesideRow);
  EXPECT_EQ(model_->CurrentInfo().Name, "Lakeside Park");
  EXPECT_EQ(tips.TimerTick(true, TipWindow::File1), Nothing());

  // Entering a row at the 2200-twip line reads nothing and shows no tip,
  // and moving left within that row still shows none.
  tips.ListTip(ListName::File1, 4, "pinewood.dat", kTipFileLineTwips);
  EXPECT_EQ(tips.TipText(ListName::File1), "");
  EXPECT_EQ(tips.LastTipFile(), "pinewood.dat");
  EXPECT_EQ(model_->CurrentFile(), Trackset("lakeside.dat"));
  EXPECT_EQ(tips.TimerTick(true, TipWindow::File1), Hide());
  tips.ListTip(ListName::File1, 4, "pinewood.dat", 100);
  EXPECT_EQ(tips.TipText(ListName::File1), "");
  EXPECT_EQ(model_->CurrentFile(), Trackset("lakeside.dat"));

  // Another row just left of the line shows its circuit.
  tips.ListTip(ListName::File1, 1, "cote.dat", kTipFileLineTwips - 1);
  EXPECT_EQ(tips.TipText(ListName::File1), kCoteRow);
  EXPECT_EQ(model_->CurrentFile(), Trackset("cote.dat"));
  EXPECT_EQ(tips.TimerTick(true, TipWindow::File1), Show(kCoteRow));

  // A file that cannot be read leaves TrackInfo, and the tip shows its text.
  tips.ListTip(ListName::File1, 2, "gone.dat", 100);
  EXPECT_EQ(model_->CurrentFile(), Trackset("gone.dat"));
  EXPECT_EQ(tips.TipText(ListName::File1), kCoteRow);
  EXPECT_EQ(model_->Labels(), labels);
}

// The last file name met outlives a change of folder: the same name in the
// new folder is not read, and the tip keeps the other folder's text.
TEST_F(HoverTipsTest, AfterAFolderChangeTheSameFileNameIsNotReadAgain) {
  const std::string other = temp_.Join("Other");
  temp_.Write(JoinPath("Other", "lakeside.dat"), ReadFileBytes(Trackset("pinewood.dat")));
  temp_.Write(JoinPath("Other", "cote.dat"), ReadFileBytes(Trackset("pinewood.dat")));
  HoverTips tips(*model_);
  tips.ListTip(ListName::File1, 0, "lakeside.dat", 100);
  ASSERT_EQ(tips.TipText(ListName::File1), kLakesideRow);

  model_->ChangeFolder(other);
  tips.ListTip(ListName::File1, 0, "lakeside.dat", 100);
  EXPECT_EQ(tips.TipText(ListName::File1), kLakesideRow);
  EXPECT_EQ(model_->CurrentFile(), Trackset("lakeside.dat"));

  // Another name is read from the folder File1 now lists.
  tips.ListTip(ListName::File1, 1, "cote.dat", 100);
  EXPECT_EQ(tips.TipText(ListName::File1), kPinewoodRow);
  EXPECT_EQ(model_->CurrentFile(), JoinPath(other, "cote.dat"));
}

}  // namespace
}  // namespace pitboard
