// The find window as only the Win32 window meets it: the table filling
// while the walk goes on, Cancel, closing the find window or the program
// while it searches, and its place beside the main window. Opening,
// filtering, sorting and adding are window scenarios (tests/scenarios).
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/season_rows.h"
#include "support/slow_reads_file_system.h"
#include "window_fixture.h"
#include "winui/find_circuits_window.h"

namespace pitboard::winuitest {
namespace {

using namespace std::chrono_literals;

class FindCircuitsWindowTest : public WindowFixture {
 protected:
  // The demo game, and three folders below its trackset folder that each
  // hold a copy of every circuit: four folders, 48 circuits.
  void MakeNestedCollection() {
    MakeStoredDemoGame();
    for (const char* folder : {"a", "b", "c"}) {
      const std::string below = JoinPath(TracksetDirIn(gameDir_), folder);
      ASSERT_TRUE(local_->CreateFolder(below).ok());
      for (const std::string& name : testing::DemoTracksetNames())
        ASSERT_TRUE(local_->CopyFile(Trackset(name), JoinPath(below, name)).ok());
    }
  }

  const winui::FindCircuitsWindow& OpenFind() {
    Choose(IDM_FIND);
    const winui::FindCircuitsWindow* find = window_->Find();
    EXPECT_NE(find, nullptr) << "no find window";
    return *find;
  }
  static int Rows(const winui::FindCircuitsWindow& find) {
    return static_cast<int>(SendMessageW(find.Control(IDC_FOUND_CIRCUITS), LB_GETCOUNT, 0, 0));
  }
  static std::string Status(const winui::FindCircuitsWindow& find) {
    return TextOf(find.Control(IDC_FIND_STATUS));
  }
  static bool Searching(const winui::FindCircuitsWindow& find) {
    return Status(find).rfind("Searching\u2026", 0) == 0;
  }
};

// The rows come folder by folder while the status says that the search
// goes on and Cancel can be pressed; Cancel stops the walk at its next file
// and keeps what it found.
TEST_F(FindCircuitsWindowTest, FillsWhileTheWalkGoesOnAndCancelStopsIt) {
  MakeNestedCollection();
  testing::SlowReadsFileSystem slow(*local_, 50ms);
  Open("", &slow);
  const winui::FindCircuitsWindow& find = OpenFind();
  EXPECT_TRUE(IsWindowVisible(find.Handle()));
  ASSERT_TRUE(DeliverUntil([&] { return Rows(find) >= 12; }));
  EXPECT_TRUE(Searching(find)) << Status(find);
  EXPECT_TRUE(IsWindowEnabled(find.Control(IDC_CANCEL_FIND)));

  SendMessageW(find.Control(IDC_CANCEL_FIND), BM_CLICK, 0, 0);
  ASSERT_TRUE(DeliverUntil([&] { return !Searching(find); }));
  const int rows = Rows(find);
  EXPECT_LT(rows, 48) << "the walk went on after Cancel";
  EXPECT_EQ(Status(find), "Search cancelled: " + std::to_string(rows) + " circuits");
  EXPECT_FALSE(IsWindowEnabled(find.Control(IDC_CANCEL_FIND)));
}

// Closing the find window stops its walk at once; so does closing the
// program, whose window goes while a walk runs.
TEST_F(FindCircuitsWindowTest, ClosingWhileItSearchesNeitherCrashesNorHangs) {
  MakeNestedCollection();
  testing::SlowReadsFileSystem slow(*local_, 100ms);
  Open("", &slow);
  const winui::FindCircuitsWindow& find = OpenFind();
  ASSERT_TRUE(slow.WaitForFirstRead());
  auto closing = std::chrono::steady_clock::now();
  SendMessageW(find.Handle(), WM_CLOSE, 0, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 2s);
  EXPECT_FALSE(IsWindowVisible(find.Handle()));
  EXPECT_FALSE(Searching(find)) << Status(find);
  const int readsWhenClosed = slow.reads();

  // Opened again, it walks again, and the program ends meanwhile.
  EXPECT_EQ(&OpenFind(), &find);
  EXPECT_TRUE(Searching(find));
  ASSERT_TRUE(DeliverUntil([&] { return slow.reads() > readsWhenClosed; }));
  closing = std::chrono::steady_clock::now();
  window_.reset();
  DeliverMessages();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 2s);
  EXPECT_LT(slow.reads(), readsWhenClosed + 48);
}

// The find window opens beside the main window, owned by it, and leaves
// the New Set, where its circuits are dragged, in view; opened again it
// stays as it is and walks no second time.
TEST_F(FindCircuitsWindowTest, OpensBesideTheMainWindowClearOfTheNewSet) {
  MakeStoredDemoGame();
  Open();
  const winui::FindCircuitsWindow& find = OpenFind();
  ASSERT_TRUE(DeliverUntil([&] { return !Searching(find); }));
  EXPECT_EQ(Status(find), "12 circuits");
  EXPECT_EQ(TextOf(find.Handle()), "Find Circuits");
  EXPECT_EQ(GetWindow(find.Handle(), GW_OWNER), window_->Handle());
  RECT frame{};
  GetWindowRect(find.Handle(), &frame);
  RECT newSet{};
  GetWindowRect(Control(IDC_LIST2), &newSet);
  RECT overlap{};
  EXPECT_FALSE(IntersectRect(&overlap, &frame, &newSet));
  EXPECT_GE(frame.left, 0);
  EXPECT_LE(frame.right, GetSystemMetrics(SM_CXSCREEN));

  // The headers, with no sort until one is clicked.
  const HWND header = find.Control(IDC_FOUND_HEADER);
  std::vector<std::string> titles;
  for (int column = 0; column < Header_GetItemCount(header); ++column) {
    wchar_t title[32] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = title;
    item.cchTextMax = 32;
    Header_GetItem(header, column, &item);
    EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), 0) << column;
    titles.push_back(winui::Utf8OfWide(title));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Name", "Country", "Year", "Laps", "Length", "Author",
                                              "Folder"}));

  SetWindowTextW(find.Control(IDC_FIND_TEXT), L"1998");
  DeliverMessages();
  EXPECT_EQ(Status(find), "4 of 12 circuits");
  EXPECT_EQ(&OpenFind(), &find);
  RECT again{};
  GetWindowRect(find.Handle(), &again);
  EXPECT_TRUE(EqualRect(&again, &frame));
  EXPECT_EQ(Status(find), "4 of 12 circuits");
  EXPECT_EQ(TextOf(find.Control(IDC_FIND_TEXT)), "1998");
}

}  // namespace
}  // namespace pitboard::winuitest
