#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/season_rows.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace pitboard::winuitest {
namespace {

const std::vector<std::string> kDemoFiles = testing::DemoTracksetNames();
const char* const kCoteRow = "Circuit de la C\u00F4te, France, 1998";
const char* const kExitQuestion =
    "The new set was not copied to GP2. Do you want to install it now ?";

class MainWindowTest : public WindowFixture {
 protected:
  // A window on a demo game, stored as the game folder, made on the first
  // opening.
  winui::MainWindow& OpenOnDemoGame(const std::string& commandLine = "") {
    if (!local_->IsFolder(gameDir_)) MakeStoredDemoGame();
    return Open(commandLine);
  }

  // A control's place in the window's client area.
  RECT PlaceOf(int id) const {
    RECT place{};
    GetWindowRect(Control(id), &place);
    MapWindowPoints(nullptr, window_->Handle(), reinterpret_cast<POINT*>(&place), 2);
    return place;
  }
  static LOGFONTW FontOf(HFONT handle) {
    LOGFONTW font{};
    GetObjectW(handle, sizeof font, &font);
    return font;
  }
  static LOGFONTW FontOf(HWND control) {
    return FontOf(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  }
  // The window's client area as the window draws it, into a bitmap of the
  // test's own.
  struct Picture {
    int width = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row from the top
    COLORREF At(int x, int y) const {
      const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * width + x)];
      return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // How many pixels of the rectangle have the colour.
    int Count(const RECT& place, COLORREF colour) const {
      int count = 0;
      for (int y = place.top; y < place.bottom; ++y) {
        for (int x = place.left; x < place.right; ++x) count += At(x, y) == colour ? 1 : 0;
      }
      return count;
    }
  };
  Picture Drawn() const {
    RECT client{};
    GetClientRect(window_->Handle(), &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // from the top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC context = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(context, bitmap);
    SendMessageW(window_->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context),
                 PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    Picture picture{client.right, {first, first + client.right * client.bottom}};
    SelectObject(context, old);
    DeleteObject(bitmap);
    DeleteDC(context);
    return picture;
  }

  // Whether the quit message that ends the program's loop waits for this
  // thread; it is taken.
  static bool TakeQuitMessage() {
    MSG quit;
    return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  }
};

TEST_F(MainWindowTest, OpensCentredOnTheGameWithTheCaption) {
  winui::MainWindow& window = OpenOnDemoGame();
  EXPECT_EQ(TextOf(window.Handle()), "Pitboard v1.01.00");
  EXPECT_EQ(Rows(IDC_LIST1), testing::SeasonRows());
  EXPECT_TRUE(Rows(IDC_LIST2).empty());
  EXPECT_EQ(Rows(IDC_FILE1), kDemoFiles);
  // The folder list shows the trackset folder as its current row.
  EXPECT_EQ(Rows(IDC_DIR1).at(Selected(IDC_DIR1)), "trackset");
  EXPECT_EQ(Labels(), std::vector<std::string>(8));

  RECT frame{};
  GetWindowRect(window.Handle(), &frame);
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(MainWindowTest, LaysTheControlsOutInTwipsWithTheirFontsAndMenus) {
  winui::MainWindow& window = OpenOnDemoGame();
  const winui::Twips twips = winui::Twips::OfScreen();
  RECT client{};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, twips.X(7095));
  EXPECT_EQ(client.bottom, twips.Y(6300));

  struct Place {
    int id;
    int left, top, width, height;
  };
  // Label1(1) lies in the frame, whose corner is at 120, 3480; the labels
  // and the frame are drawn by the window.
  const auto drawn = [&](int id) { return window.Label(id).place; };
  for (const Place& place :
       {Place{IDC_LIST1, 0, 240, 2175, 3180}, Place{IDC_DIR1, 4560, 600, 2535, 1830},
        Place{IDC_FILE1, 4560, 2520, 2535, 3375}, Place{IDC_LABEL1_0 + 1, 2400, 3960, 1935, 255},
        Place{IDC_FRAME1, 120, 3480, 4335, 2775}, Place{IDC_COMMAND2, 5880, 6000, 1215, 255}}) {
    SCOPED_TRACE(place.id);
    const RECT shown = Control(place.id) != nullptr ? PlaceOf(place.id) : drawn(place.id);
    EXPECT_EQ(shown.left, twips.X(place.left));
    EXPECT_EQ(shown.top, twips.Y(place.top));
    EXPECT_EQ(shown.right - shown.left, twips.X(place.width));
    EXPECT_EQ(shown.bottom - shown.top, twips.Y(place.height));
  }
  // The Exit button fills the client area to its corner.
  EXPECT_EQ(PlaceOf(IDC_COMMAND2).right, client.right);
  EXPECT_EQ(window.Label(IDC_FRAME1).text, "Circuit Informations");
  EXPECT_EQ(window.Label(IDC_LABEL10).text, "Actual Track Set :");
  EXPECT_EQ(window.Label(IDC_LABEL9).text, "Laps :");
  EXPECT_EQ(Text(IDC_COMMAND3), "&Install Set");

  EXPECT_EQ(std::wstring(FontOf(Control(IDC_LIST1)).lfFaceName), L"MS Sans Serif");
  EXPECT_EQ(FontOf(Control(IDC_LIST1)).lfHeight, twips.FontHeight(8.25));
  EXPECT_EQ(FontOf(window.Label(IDC_LABEL1_0 + 1).font).lfHeight, twips.FontHeight(9.75));
  EXPECT_EQ(FontOf(window.Label(IDC_LABEL1_0 + 0).font).lfHeight, twips.FontHeight(8.25));
  const LOGFONTW button = FontOf(Control(IDC_COMMAND3));
  EXPECT_EQ(std::wstring(button.lfFaceName), L"Arial");
  EXPECT_EQ(button.lfWeight, FW_BOLD);
  EXPECT_EQ(std::wstring(FontOf(window.Handle()).lfFaceName), L"Fixedsys");

  // The menus, with the track set entries disabled.
  const HMENU menus = GetMenu(window.Handle());
  const auto text = [](HMENU menu, UINT item, UINT by) {
    wchar_t buffer[64] = {};
    GetMenuStringW(menu, item, buffer, 64, by);
    return winui::Utf8OfWide(buffer);
  };
  EXPECT_EQ(GetMenuItemCount(menus), 3);
  EXPECT_EQ(text(menus, 0, MF_BYPOSITION), "&File");
  EXPECT_EQ(text(menus, 1, MF_BYPOSITION), "&Configuration");
  // The find window's menu, after the layout's two.
  EXPECT_EQ(text(menus, 2, MF_BYPOSITION), "&Search");
  struct Entry {
    UINT id;
    const char* text;
    bool enabled;
  };
  for (const Entry& entry :
       {Entry{IDM_OPEN, "&Open", true}, Entry{IDM_SAVE, "&Save Track List", true},
        Entry{IDM_SAVE_AS, "&Save Track List As...", true},
        Entry{IDM_TRACKSET, "&Save TrackSet", false},
        Entry{IDM_TRACKSET_AS, "&Save TrackSet As...", false}, Entry{IDM_QUIT, "&Quitter", true},
        Entry{IDM_GP2_PATH, "&GP2 Location", true},
        Entry{IDM_RESTORE, "&Restore Original Season", true},
        Entry{IDM_UNDO, "&Undo Last Installation", true},
        Entry{IDM_FIND, "&Find Circuits...\tCtrl+F", true}}) {
    SCOPED_TRACE(entry.text);
    EXPECT_EQ(text(menus, entry.id, MF_BYCOMMAND), entry.text);
    EXPECT_EQ((GetMenuState(menus, entry.id, MF_BYCOMMAND) & MF_GRAYED) == 0, entry.enabled);
  }
}

// The labels and the frame have no window of their own: the main window
// draws them, and draws a label anew when its text changes.
TEST_F(MainWindowTest, DrawsTheLabelsAndTheFrame) {
  winui::MainWindow& window = OpenOnDemoGame();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF border = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF white = RGB(255, 255, 255);
  const COLORREF black = RGB(0, 0, 0);
  const RECT name = window.Label(IDC_LABEL1_0).place;
  const RECT inside = {name.left + 1, name.top + 1, name.right - 1, name.bottom - 1};
  const int insidePixels = (inside.right - inside.left) * (inside.bottom - inside.top);
  {
    SCOPED_TRACE("empty");
    const Picture drawn = Drawn();
    EXPECT_EQ(drawn.At(name.left, name.top), border);
    EXPECT_EQ(drawn.At(name.right - 1, name.bottom - 1), border);
    EXPECT_EQ(drawn.Count(inside, white), insidePixels);
  }

  UpdateWindow(window.Handle());
  Click(IDC_FILE1, 2);
  const HRGN update = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(window.Handle(), update, FALSE);
  EXPECT_TRUE(RectInRegion(update, &name)) << "the name is drawn anew";
  DeleteObject(update);

  const Picture drawn = Drawn();
  // The name's letters in black on white, in the border.
  EXPECT_EQ(drawn.At(name.left, name.top), border);
  EXPECT_GT(drawn.Count(inside, black), 30);
  EXPECT_GT(drawn.Count(inside, white), insidePixels / 2);
  // A caption label's letters on the window's face.
  const RECT caption = window.Label(IDC_LABEL2).place;
  EXPECT_GT(drawn.Count(caption, GetSysColor(COLOR_WINDOWTEXT)), 15);
  EXPECT_EQ(drawn.At(caption.right - 1, caption.top), face);
  // The frame's line down both sides, the face between.
  const RECT frame = window.Label(IDC_FRAME1).place;
  const int middle = (frame.top + frame.bottom) / 2;
  EXPECT_NE(drawn.At(frame.left, middle), face);
  EXPECT_NE(drawn.At(frame.right - 1, middle), face);
  EXPECT_EQ(drawn.At(frame.left + 4, middle), face);
}

// Moved to a monitor of 144 pixels per inch, the window lays itself out in
// that monitor's pixels, at the place the system suggests.
TEST_F(MainWindowTest, LaysItselfOutAnewForTheMonitorsPixelsPerInch) {
  winui::MainWindow& window = OpenOnDemoGame();
  const winui::Twips twips(144, 144);
  RECT suggested{10, 20, 30, 40};
  SendMessageW(window.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  RECT client{};
  GetClientRect(window.Handle(), &client);
  EXPECT_EQ(client.right, twips.X(7095));
  EXPECT_EQ(client.bottom, twips.Y(6300));
  RECT frame{};
  GetWindowRect(window.Handle(), &frame);
  EXPECT_EQ(frame.left, 10);
  EXPECT_EQ(frame.top, 20);
  const RECT list = PlaceOf(IDC_FILE1);
  EXPECT_EQ(list.left, twips.X(4560));
  EXPECT_EQ(list.bottom - list.top, twips.Y(3375));
  EXPECT_EQ(FontOf(Control(IDC_LIST1)).lfHeight, twips.FontHeight(8.25));
  EXPECT_EQ(Rows(IDC_LIST1), testing::SeasonRows());
}

TEST_F(MainWindowTest, AddsTheClickedCircuitByDoubleClick) {
  OpenOnDemoGame();
  Click(IDC_FILE1, 2);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Circuit de la C\u00F4te", "France",
                                                "Pitboard Demo", "Jean Moreau", "1998", "Formule 1",
                                                "Grand Prix de la C\u00F4te", "70"}))
      << "as the demo game's cote.dat reads";
  DoubleClick(IDC_FILE1, 2);
  EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{kCoteRow});
  // Already in the set: nothing changes.
  DoubleClick(IDC_FILE1, 2);
  DoubleClick(IDC_LIST1, 0);
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{kCoteRow, testing::SeasonRows()[0]}));
  EXPECT_EQ(window_->Model().NewSet()[1], Installed(1));
  EXPECT_TRUE(messages_.shown.empty());
}

// The list boxes tell every click of the mouse on a row, also on the row
// already selected: after a file of the browser, the installed circuit
// clicked again is the one to add.
TEST_F(MainWindowTest, TakesAMouseClickOnTheSelectedRowForAClick) {
  OpenOnDemoGame();
  MouseClick(IDC_LIST1, 3);
  EXPECT_EQ(window_->Model().CurrentFile(), Installed(4));
  MouseClick(IDC_FILE1, 2);
  EXPECT_EQ(window_->Model().CurrentFile(), Trackset("cote.dat"));
  MouseClick(IDC_LIST1, 3);
  EXPECT_EQ(window_->Model().CurrentFile(), Installed(4));
  MouseClick(IDC_LIST1, 3, true);
  EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{testing::SeasonRows()[3]});
}

TEST_F(MainWindowTest, MovesAndRemovesRowsOfTheNewSetWithTheKeys) {
  OpenOnDemoGame();
  for (const int row : {0, 1, 2}) DoubleClick(IDC_LIST1, row);
  const std::vector<std::string>& season = testing::SeasonRows();
  Click(IDC_LIST2, 0);
  Type(IDC_LIST2, L'+');
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{season[1], season[0], season[2]}));
  EXPECT_EQ(Selected(IDC_LIST2), 1);
  EXPECT_EQ(Labels()[0], "Interlagos");
  Type(IDC_LIST2, L'-');
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{season[0], season[1], season[2]}));
  EXPECT_EQ(Selected(IDC_LIST2), 0);

  PressKey(IDC_LIST2, VK_DELETE);
  EXPECT_EQ(Rows(IDC_LIST2), (std::vector<std::string>{season[1], season[2]}));
  DoubleClick(IDC_LIST2, 1);
  EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{season[1]});
  EXPECT_EQ(window_->Model().NewSet()[0], Installed(2));
  EXPECT_EQ(window_->Model().NewSet()[1], "");
}

TEST_F(MainWindowTest, BrowsesDrivesAndFolders) {
  winui::MainWindow& window = OpenOnDemoGame();
  // The folder row above the current one opens the circuits folder.
  DoubleClick(IDC_DIR1, Selected(IDC_DIR1) - 1);
  EXPECT_EQ(Rows(IDC_FILE1).size(), 16u);
  EXPECT_EQ(window.Browser().Folder(), JoinPath(gameDir_, "circuits"));
  // Enter opens the selected row: the trackset folder, below it.
  SendMessageW(Control(IDC_DIR1), LB_SETCURSEL, static_cast<WPARAM>(Rows(IDC_DIR1).size() - 1), 0);
  PressKey(IDC_DIR1, VK_RETURN);
  EXPECT_EQ(Rows(IDC_FILE1), kDemoFiles);

  SendMessageW(Control(IDC_DRIVE1), CB_SETCURSEL, 1, 0);
  Notify(IDC_DRIVE1, CBN_SELENDOK);
  EXPECT_EQ(Rows(IDC_FILE1), std::vector<std::string>{"volume.dat"});
  EXPECT_EQ(window.Model().BrowserFolder(), volume_);
  Click(IDC_FILE1, 0);
  EXPECT_EQ(window.Model().CurrentFile(), JoinPath(volume_, "volume.dat"));
}

// A drive picked with the mouse from the open list comes as CBN_SELENDOK,
// then CBN_SELCHANGE once the list has closed: the drive is read once, and
// File1's selection survives the second. A drive moved to with the keys on
// the shut list comes as CBN_SELCHANGE alone.
TEST_F(MainWindowTest, ReadsADrivePickedFromTheListOnceAndOneMovedToByTheKeys) {
  winui::MainWindow& window = OpenOnDemoGame();
  SendMessageW(Control(IDC_DRIVE1), CB_SETCURSEL, 1, 0);
  Notify(IDC_DRIVE1, CBN_SELENDOK);
  ASSERT_EQ(Rows(IDC_FILE1), std::vector<std::string>{"volume.dat"});
  SendMessageW(Control(IDC_FILE1), LB_SETCURSEL, 0, 0);
  Notify(IDC_DRIVE1, CBN_SELCHANGE);
  EXPECT_EQ(Selected(IDC_FILE1), 0) << "File1 was filled again";

  SendMessageW(Control(IDC_DRIVE1), CB_SETCURSEL, 0, 0);
  Notify(IDC_DRIVE1, CBN_SELCHANGE);
  EXPECT_EQ(Rows(IDC_FILE1), kDemoFiles);
  EXPECT_EQ(window.Model().BrowserFolder(), TracksetDirIn(gameDir_));
}

TEST_F(MainWindowTest, InstallsTheNewSetWithTheButton) {
  OpenOnDemoGame();
  Click(IDC_FILE1, 2);
  DoubleClick(IDC_FILE1, 2);
  Press(IDC_COMMAND3);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(Rows(IDC_LIST2).empty());
  EXPECT_EQ(Rows(IDC_LIST1).at(0), kCoteRow);
  EXPECT_EQ(Rows(IDC_FILE1), kDemoFiles);
  EXPECT_EQ(busy_.calls, (std::vector<bool>{true, false}));
}

// Each way of leaving runs the one exit flow: the question while the New
// Set has rows, asked once; then the window is gone and no message does
// anything.
TEST_F(MainWindowTest, LeavesTheSameWayByButtonMenuAndCloseBox) {
  enum class Way { kButton, kMenu, kCloseBox };
  for (const Way way : {Way::kButton, Way::kMenu, Way::kCloseBox}) {
    SCOPED_TRACE(static_cast<int>(way));
    messages_.shown.clear();
    winui::MainWindow& window = OpenOnDemoGame();
    DoubleClick(IDC_LIST1, 0);
    messages_.answers = {Answer::kNo};
    const auto leave = [&] {
      switch (way) {
        case Way::kButton:
          return Press(IDC_COMMAND2);
        case Way::kMenu:
          return Choose(IDM_QUIT);
        case Way::kCloseBox:
          SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
          return;
      }
    };
    leave();
    EXPECT_TRUE(TakeQuitMessage()) << "the program's loop would not end";
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, kExitQuestion);
    EXPECT_EQ(messages_.shown[0].style, MessageStyle::kYesNoQuestion);
    EXPECT_EQ(messages_.shown[0].title, "Exit");
    EXPECT_TRUE(window.Ended());
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    leave();
    DoubleClick(IDC_LIST1, 1);
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(Rows(IDC_LIST2).size(), 1u);
  }
}

TEST_F(MainWindowTest, LeavesWithoutAQuestionWhenTheNewSetIsEmpty) {
  winui::MainWindow& window = OpenOnDemoGame();
  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(window.Ended());
  EXPECT_TRUE(TakeQuitMessage());
  EXPECT_TRUE(messages_.shown.empty());
}

// Every menu entry reaches its command: the first question or message it
// asks tells which ran.
TEST_F(MainWindowTest, RunsTheCommandOfEachMenuEntry) {
  struct Entry {
    int id;
    const char* title;  // of the dialog or the message it shows first
  };
  for (const Entry& entry :
       {Entry{IDM_OPEN, "Open a TrackSet or a TrackList"}, Entry{IDM_SAVE, "Error"},
        Entry{IDM_SAVE_AS, "Error"}, Entry{IDM_GP2_PATH, "Select GP2 Path"},
        Entry{IDM_RESTORE, "Restore Original Season"}, Entry{IDM_UNDO, "Undo Last Installation"}}) {
    SCOPED_TRACE(entry.title);
    messages_.shown.clear();
    dialogs_.shown.clear();
    OpenOnDemoGame();
    dialogs_.answers = {""};
    messages_.answers = {Answer::kNo};
    Choose(entry.id);
    const std::string asked = !dialogs_.shown.empty()    ? dialogs_.shown[0].settings.title
                              : !messages_.shown.empty() ? messages_.shown[0].title
                                                         : "";
    EXPECT_EQ(asked, entry.title);
  }
}

// The window's code page is UTF-8: a file whose name has letters outside
// the player's code page is listed, read and added as it is.
TEST_F(MainWindowTest, TakesFileNamesOutsideTheCodePage) {
  MakeStoredDemoGame();
  const std::string name = "\u0141\u00F3d\u017A.dat";  // Lodz, with its Polish letters
  temp_.Write(JoinPath(JoinPath("GP2", JoinPath("circuits", "trackset")), name),
              testing::ReadFileBytes(Trackset("lakeside.dat")));
  Open();
  const std::vector<std::string> files = Rows(IDC_FILE1);
  const auto row = std::find(files.begin(), files.end(), name);
  ASSERT_NE(row, files.end());
  DoubleClick(IDC_FILE1, static_cast<int>(row - files.begin()));
  EXPECT_EQ(Labels()[0], "Lakeside Park");
  EXPECT_EQ(Rows(IDC_LIST2), std::vector<std::string>{"Lakeside Park, Canada, 1997"});
  EXPECT_EQ(window_->Model().NewSet()[0], Trackset(name));
}

// The dictionary's names are the game's single bytes, also where the
// program's code page is UTF-8.
TEST_F(MainWindowTest, ReadsTheDictionarysBytesAsTheyAre) {
  temp_.Write(JoinPath("Program", "language.dic"), "[English]\r\nBrazil=Br\x82sil\r\n");
  OpenOnDemoGame();
  EXPECT_EQ(Rows(IDC_LIST1).at(0), "Interlagos, Br\u00E9sil, 1994");
}

}  // namespace
}  // namespace pitboard::winuitest
