// Drag and drop onto the New Set with the system's mouse: SendInput presses
// on a row of File1 or List1, moves in steps and releases, and the window
// gets the messages as a player's hand makes them.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/season_rows.h"
#include "window_fixture.h"
#include "winui/drag_outline.h"
#include "winui/frm_help.h"

namespace pitboard::winuitest {
namespace {

constexpr int kCote = 2;  // rows of File1 in the demo game's trackset folder
constexpr int kLakeside = 5;
constexpr int kSierra = 10;
const char* const kCoteRow = "Circuit de la C\u00F4te, France, 1998";
const char* const kLakesideRow = "Lakeside Park, Canada, 1997";
const char* const kSierraRow = "Aut\u00F3dromo Sierra Alta, Spain, 1997";

class MainWindowDragTest : public WindowFixture {
 protected:
  void SetUp() override {
    MakeStoredDemoGame();
    Open();
    SetForegroundWindow(window_->Handle());
  }

  // Presses the left button on row of the list from, once the list lies
  // under the pointer there, moves in steps to the screen point to, runs
  // underWay there, and releases.
  void Drag(int from, int row, POINT to, const std::function<void()>& underWay = {}) const {
    const POINT pressed = RowPoint(from, row);
    MovePointer(pressed);
    if (!RestOn(pressed, Control(from))) return;
    LeftButton(true);
    MoveInSteps(to);
    if (underWay) underWay();
    LeftButton(false);
  }
  // A point of a control's client area, from its top-left corner.
  POINT PointIn(int id, int x, int y) const {
    POINT point{x, y};
    ClientToScreen(Control(id), &point);
    return point;
  }
  // A point of the frame, which the window draws in its client area.
  POINT PointInFrame(int x, int y) const {
    const RECT frame = window_->Label(IDC_FRAME1).place;
    POINT point{frame.left + x, frame.top + y};
    ClientToScreen(window_->Handle(), &point);
    return point;
  }
  POINT BelowTheLastRow(int id) const {
    RECT client{};
    GetClientRect(Control(id), &client);
    return PointIn(id, client.right / 2, client.bottom - 4);
  }

  static HWND Outline() { return FindWindowW(winui::DragOutline::kWindowClass, nullptr); }
  // No drag is left under way: the mouse is free, the outline gone.
  static void ExpectNoDrag() {
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Outline() != nullptr && IsWindowVisible(Outline()));
  }
};

// While the drag is under way File1 holds the mouse, the outline of
// txtItem's size follows the pointer with the drop pointer over the New
// Set, and txtItem carries the row's text; the release on row 1 puts the
// circuit there, with its path in slot 2.
TEST_F(MainWindowDragTest, DropsAFileOnTheNewSetRowUnderThePointer) {
  DoubleClick(IDC_FILE1, kLakeside);
  DoubleClick(IDC_FILE1, kCote);
  ASSERT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{kLakesideRow, kCoteRow}));

  const POINT target = RowPoint(IDC_LIST2, 1);
  Drag(IDC_FILE1, kSierra, target, [&] {
    EXPECT_EQ(GetCapture(), Control(IDC_FILE1));
    ASSERT_NE(Outline(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Outline()));
    RECT outline{};
    RECT item{};
    GetWindowRect(Outline(), &outline);
    GetWindowRect(Control(IDC_TXTITEM), &item);
    EXPECT_EQ(outline.left, target.x);
    EXPECT_EQ(outline.top, target.y);
    EXPECT_EQ(outline.right - outline.left, item.right - item.left);
    EXPECT_EQ(outline.bottom - outline.top, item.bottom - item.top);
    EXPECT_EQ(GetCursor(),
              LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_DRAG_CURSOR)));
    EXPECT_EQ(Text(IDC_TXTITEM), kSierraRow);
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TXTITEM)));
    // The press showed the circuit, as a click does.
    EXPECT_EQ(Labels()[0], "Aut\u00F3dromo Sierra Alta");
    // The pressed row stays selected while the pointer crosses the others.
    EXPECT_EQ(Selected(IDC_FILE1), kSierra);
  });

  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{kLakesideRow, kSierraRow, kCoteRow}));
  EXPECT_EQ(window_->Model().NewSet()[1], Trackset("sierra.dat"));
  EXPECT_EQ(window_->Model().NewSet()[2], Trackset("cote.dat"));
  EXPECT_EQ(Selected(IDC_LIST2), -1) << "a drop leaves the selection as it was";
  ExpectNoDrag();
  EXPECT_TRUE(messages_.shown.empty());
}

// From the installed set: below the last row appends, on row 0 puts the
// circuit first.
TEST_F(MainWindowDragTest, DropsAnInstalledCircuitAtTheRowOrBelowTheLastOne) {
  const std::vector<std::string>& season = testing::SeasonRows();
  DoubleClick(IDC_LIST1, 0);
  Drag(IDC_LIST1, 3, BelowTheLastRow(IDC_LIST2));
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{season[0], season[3]}));
  EXPECT_EQ(window_->Model().NewSet()[1], Installed(4));
  Drag(IDC_LIST1, 5, RowPoint(IDC_LIST2, 0));
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{season[5], season[0], season[3]}));
  EXPECT_EQ(window_->Model().NewSet()[0], Installed(6));
  ExpectNoDrag();
}

// Only the New Set takes a drop: a release anywhere else, or one after
// Escape, ends the drag with nothing done, and the lists still take clicks.
TEST_F(MainWindowDragTest, ADragEndedAnywhereButOnTheNewSetAddsNothing) {
  DoubleClick(IDC_FILE1, kLakeside);
  // Each drag from another row: a press where the last one went down, so
  // soon after it, is a double-click.
  struct Ending {
    const char* name;
    int pressedRow;
    std::function<POINT()> releasedAt;
    bool escape;
  };
  const std::vector<Ending> endings = {
      {"on List1", 1, [this] { return RowPoint(IDC_LIST1, 2); }, false},
      {"on the information frame", 2, [this] { return PointInFrame(40, 40); }, false},
      {"back on File1", 3, [this] { return RowPoint(IDC_FILE1, 0); }, false},
      {"on List2 after Escape", 4, [this] { return RowPoint(IDC_LIST2, 0); }, true},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Drag(IDC_FILE1, ending.pressedRow, ending.releasedAt(), [&] {
      EXPECT_EQ(GetCapture(), Control(IDC_FILE1)) << "the drag began";
      if (ending.escape) {
        KeyStroke(VK_ESCAPE);
        ExpectNoDrag();
      }
    });
    EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{kLakesideRow});
    EXPECT_EQ(window_->Model().NewSet()[1], "");
    ExpectNoDrag();
  }
  EXPECT_TRUE(messages_.shown.empty());
  MouseClick(IDC_LIST1, 4);
  EXPECT_EQ(window_->Model().CurrentFile(), Installed(5));
}

// The hover tip of a List1 row reaches over the New Set; a drag released on
// the tip there drops on the New Set beneath it.
TEST_F(MainWindowDragTest, ADropOnTheHoverTipOverTheNewSetReachesTheNewSet) {
  const auto tip = [] { return FindWindowW(winui::FrmHelp::kWindowClass, nullptr); };
  MovePointer(RowPoint(IDC_LIST1, 0));
  ASSERT_TRUE(DeliverUntil([&] { return tip() != nullptr && IsWindowVisible(tip()); }))
      << "no tip within 3 seconds";
  RECT tipPlace{};
  RECT newSet{};
  RECT over{};
  GetWindowRect(tip(), &tipPlace);
  GetClientRect(Control(IDC_LIST2), &newSet);
  MapWindowPoints(Control(IDC_LIST2), nullptr, reinterpret_cast<POINT*>(&newSet), 2);
  ASSERT_TRUE(IntersectRect(&over, &tipPlace, &newSet)) << "the tip does not reach the New Set";
  const POINT onTip{(over.left + over.right) / 2, (over.top + over.bottom) / 2};
  ASSERT_EQ(WindowFromPoint(onTip), tip());

  // Pressed, dragged onto the tip and released in one go: the tips' timer,
  // which hides the tip once the pointer is over it, cannot tick between
  // the pointer's arrival there and the release.
  PlayerInput().Press().MoveTo(onTip).Release().SendAtOnce();
  DeliverMessages();
  EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{testing::SeasonRows()[0]});
  ExpectNoDrag();
}

}  // namespace
}  // namespace pitboard::winuitest
