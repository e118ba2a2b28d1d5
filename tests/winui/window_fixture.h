#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "control_text.h"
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

  // A new window, loaded with the command-line text and shown; over files
  // when given, else over the machine's.
  winui::MainWindow& Open(const std::string& commandLine = "", FileSystem* files = nullptr) {
    const std::string root = temp_.path().substr(0, platform::RootLength(temp_.path()));
    window_ = std::make_unique<winui::MainWindow>(Services(files != nullptr ? *files : *local_),
                                                  std::vector<std::string>{root, volume_});
    window_->Load(commandLine);
    ShowWindow(window_->Handle(), SW_SHOW);
    return *window_;
  }

  HWND Control(int id) const { return window_->Control(id); }

  std::string Text(int id) const { return TextOf(Control(id)); }

  // The rows of a list box, top to bottom, in UTF-8.
  std::vector<std::string> Rows(int id) const { return ListBoxRows(Control(id)); }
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
    Play(PlayerInput().MoveTo(point));
    if (!RestOn(point, Control(id))) return;
    PlayerInput click;
    click.Click();
    if (twice) click.Click();
    Play(click);
  }
  // The player's mouse moving the pointer to a point of the screen, as the
  // system delivers it, with the left button as it is.
  void MovePointer(POINT screen) const { Play(PlayerInput().MoveTo(screen)); }
  // Moves the pointer from where it is to screen in steps, each delivered
  // before the next, as a hand moves it.
  void MoveInSteps(POINT screen, int steps = 8) const {
    POINT from{};
    GetCursorPos(&from);
    PlayerInput moves;
    for (int step = 1; step <= steps; ++step)
      moves.MoveTo({from.x + (screen.x - from.x) * step / steps,
                    from.y + (screen.y - from.y) * step / steps});
    Play(moves);
  }
  // The left button pressed or released where the pointer is.
  void LeftButton(bool down) const {
    PlayerInput button;
    Play(down ? button.Press() : button.Release());
  }
  // A key pressed and let go on the keyboard, to the control with the focus.
  void KeyStroke(WORD virtualKey) const { Play(PlayerInput().Key(virtualKey)); }
  // Lets the pointer rest at point until control lies under it.
  bool RestOn(POINT point, HWND control) const {
    return winuitest::RestOn(point, control, [this] { DeliverMessages(); });
  }
  // Delivers the messages, and those of the timers as they come due, until
  // done() holds or 3 seconds have passed; returns done().
  template <typename Done>
  bool DeliverUntil(Done done) const {
    const ULONGLONG deadline = GetTickCount64() + 3000;
    while (!done()) {
      if (GetTickCount64() > deadline) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      DeliverMessages();
    }
    return true;
  }
  // Hands every message waiting for this thread to its window, as
  // pitboard.exe's loop does.
  void DeliverMessages() const {
    DeliverWaitingMessages(window_ != nullptr ? window_->Handle() : nullptr);
  }
  // Plays input, delivering its messages as they come.
  void Play(const PlayerInput& input) const {
    input.Play([this] { DeliverMessages(); });
  }

  // A menu entry chosen.
  void Choose(int menuId) const { SendMessageW(window_->Handle(), WM_COMMAND, menuId, 0); }
  void Press(int buttonId) const { SendMessageW(Control(buttonId), BM_CLICK, 0, 0); }

  std::string Installed(int index) const { return F1CT(gameDir_, index); }

  const std::string volume_;
  std::unique_ptr<winui::MainWindow> window_;
};

}  // namespace pitboard::winuitest
