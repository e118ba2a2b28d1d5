#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "player_input.h"
#include "support/main_window_fixture.h"
#include "winui/main_window.h"
#include "winui/wide_text.h"

namespace pitboard::winuitest {

using platform::JoinPath;

// The real Win32 window over a game in a temporary folder, with every
// prompt answered by a fake (testing::MainWindowFixture), driven by the
// messages that the system sends for a player's mouse and keys. Drives:
// the temporary folder's root and a "Volume" folder holding one circuit.
class WindowFixture : public testing::MainWindowFixture {
 protected:
  WindowFixture() : volume_(temp_.Join("Volume")) {
    temp_.Write(JoinPath("Volume", "volume.dat"), "");
  }

  // A new window, loaded with the command-line text and shown.
  winui::MainWindow& Open(const std::string& commandLine = "") {
    const std::string root = temp_.path().substr(0, platform::RootLength(temp_.path()));
    window_ = std::make_unique<winui::MainWindow>(Services(*local_),
                                                  std::vector<std::string>{root, volume_});
    window_->Load(commandLine);
    ShowWindow(window_->Handle(), SW_SHOW);
    return *window_;
  }

  HWND Control(int id) const { return window_->Control(id); }

  static std::string TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return winui::Utf8OfWide(text);
  }
  std::string Text(int id) const { return TextOf(Control(id)); }

  // The rows of a list box, top to bottom, in UTF-8.
  std::vector<std::string> Rows(int id) const {
    const HWND list = Control(id);
    std::vector<std::string> rows;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (WPARAM row = 0; row < static_cast<WPARAM>(count); ++row) {
      std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1,
                        L'\0');
      text.resize(static_cast<std::size_t>(
          SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
      rows.push_back(winui::Utf8OfWide(text));
    }
    return rows;
  }
  int Selected(int id) const {
    return static_cast<int>(SendMessageW(Control(id), LB_GETCURSEL, 0, 0));
  }
  // Label1(0) to Label1(7).
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (int i = 0; i < 8; ++i) texts.push_back(window_->Label(IDC_LABEL1_0 + i).text);
    return texts;
  }

  // What a list box tells its window of a player's click on row: the row
  // selected, then the selection change.
  void Click(int id, int row) const {
    SendMessageW(Control(id), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    Notify(id, LBN_SELCHANGE);
  }
  // A double-click: the click of its first press, then the double-click.
  void DoubleClick(int id, int row) const {
    Click(id, row);
    Notify(id, LBN_DBLCLK);
  }
  void Notify(int id, int notification) const {
    SendMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(id, notification),
                 reinterpret_cast<LPARAM>(Control(id)));
  }
  // A key typed on a control with the focus: its key down and, for a
  // character, the character the system makes of it.
  void Type(int id, wchar_t character) const { SendMessageW(Control(id), WM_CHAR, character, 1); }
  void PressKey(int id, WPARAM virtualKey) const {
    SendMessageW(Control(id), WM_KEYDOWN, virtualKey, 1);
  }
  // The middle of a list box's row on the screen.
  POINT RowPoint(int id, int row) const {
    RECT place{};
    SendMessageW(Control(id), LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&place));
    POINT point{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ClientToScreen(Control(id), &point);
    return point;
  }
  // The player's mouse: the pointer moved to the middle of row of a list
  // box and its left button pressed and released there, once the list lies
  // under the pointer, as the system delivers them. twice: a double-click.
  void MouseClick(int id, int row, bool twice = false) const {
    const POINT point = RowPoint(id, row);
    SetForegroundWindow(window_->Handle());
    SetCursorPos(point.x, point.y);
    if (!RestOn(point, Control(id), [] { DeliverMessages(); })) return;
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
      INPUT input[2] = {};
      input[0].type = input[1].type = INPUT_MOUSE;
      input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
      input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
      SendInput(2, input, sizeof(INPUT));
    }
    DeliverMessages();
  }
  // The player's mouse moving the pointer to a point of the screen, as the
  // system delivers it, with the left button as it is.
  static void MovePointer(POINT screen) {
    INPUT input = PointerMoveTo(screen);
    SendInput(1, &input, sizeof(INPUT));
    DeliverMessages();
  }
  // Moves the pointer from where it is to screen in steps, each delivered
  // before the next, as a hand moves it.
  static void MoveInSteps(POINT screen, int steps = 8) {
    POINT from{};
    GetCursorPos(&from);
    for (int step = 1; step <= steps; ++step)
      MovePointer({from.x + (screen.x - from.x) * step / steps,
                   from.y + (screen.y - from.y) * step / steps});
  }
  // The left button pressed or released where the pointer is.
  static void LeftButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(INPUT));
    DeliverMessages();
  }
  // A key pressed and let go on the keyboard, to the control with the focus.
  static void KeyStroke(WORD virtualKey) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = virtualKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    DeliverMessages();
  }
  // Delivers the messages, and those of the timers as they come due, until
  // done() holds or 3 seconds have passed; returns done().
  template <typename Done>
  static bool DeliverUntil(Done done) {
    const ULONGLONG deadline = GetTickCount64() + 3000;
    while (!done()) {
      if (GetTickCount64() > deadline) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      DeliverMessages();
    }
    return true;
  }
  // Hands every message waiting for this thread to its window.
  static void DeliverMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  // A menu entry chosen.
  void Choose(int menuId) const { SendMessageW(window_->Handle(), WM_COMMAND, menuId, 0); }
  void Press(int buttonId) const { SendMessageW(Control(buttonId), BM_CLICK, 0, 0); }

  std::string Installed(int index) const { return F1CT(gameDir_, index); }

  const std::string volume_;
  std::unique_ptr<winui::MainWindow> window_;
};

}  // namespace pitboard::winuitest
