// The hover tips with the system's pointer: SendInput moves it over a list's
// row, Timer1 finds the list under it, and frmHelp shows the row's text
// below the pointer without taking the focus.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/season_rows.h"
#include "window_fixture.h"
#include "winui/frm_help.h"

namespace pitboard::winuitest {
namespace {

class MainWindowTipsTest : public WindowFixture {
 protected:
  void SetUp() override {
    MakeStoredDemoGame();
    Open();
    SetForegroundWindow(window_->Handle());
  }

  static HWND Tip() { return FindWindowW(winui::FrmHelp::kWindowClass, nullptr); }
  static bool TipShown() { return Tip() != nullptr && IsWindowVisible(Tip()); }
  static HWND TipLabel() { return GetDlgItem(Tip(), winui::FrmHelp::kLabelId); }
};

// Over a row of List1 the tip shows the row's text, over a File1 row the
// circuit that the hover read; each hides when the pointer moves onto a
// caption of the window.
TEST_F(MainWindowTipsTest, ShowsTheRowsTextBelowThePointerAndHidesElsewhere) {
  struct Case {
    int list;
    int row;
    std::string text;
  };
  const std::vector<Case> cases = {
      {IDC_LIST1, 2, testing::SeasonRows()[2]},
      {IDC_FILE1, 2, "Circuit de la C\u00F4te, France, 1998"},
  };
  for (const Case& hovered : cases) {
    SCOPED_TRACE(hovered.text);
    const POINT pointer = RowPoint(hovered.list, hovered.row);
    MovePointer(pointer);
    ASSERT_TRUE(DeliverUntil(TipShown)) << "no tip within 3 seconds";
    EXPECT_EQ(TextOf(TipLabel()), hovered.text);

    RECT tip{};
    RECT label{};
    GetWindowRect(Tip(), &tip);
    GetWindowRect(TipLabel(), &label);
    EXPECT_EQ(tip.left, pointer.x - 2);
    EXPECT_EQ(tip.top, pointer.y + 18);
    EXPECT_EQ(tip.right - tip.left, label.right - label.left + 12);
    EXPECT_EQ(tip.bottom - tip.top, label.bottom - label.top + 6);
    const LONG_PTR style = GetWindowLongPtrW(Tip(), GWL_EXSTYLE);
    for (const LONG_PTR bit : {WS_EX_TOOLWINDOW, WS_EX_TOPMOST, WS_EX_NOACTIVATE})
      EXPECT_EQ(style & bit, bit) << std::hex << bit;
    EXPECT_EQ(GetActiveWindow(), window_->Handle()) << "the main window keeps the focus";
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(TipLabel(), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(font.lfWeight, FW_BOLD);

    RECT caption = window_->Label(IDC_LABEL10).place;
    MapWindowPoints(window_->Handle(), nullptr, reinterpret_cast<POINT*>(&caption), 2);
    MovePointer({caption.left + 10, (caption.top + caption.bottom) / 2});
    EXPECT_TRUE(DeliverUntil([] { return !TipShown(); })) << "the tip stayed";
  }
  // The hover made the file the current circuit, the labels untouched.
  EXPECT_EQ(window_->Model().CurrentFile(), Trackset("cote.dat"));
  EXPECT_EQ(Labels(), std::vector<std::string>(8));
}

}  // namespace
}  // namespace pitboard::winuitest
