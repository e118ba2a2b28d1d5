#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace pitboard::winuitest {

// The system's input event that moves the pointer to a point of the screen.
// Absolute moves count in 65536ths of the primary screen; rounded up, the
// system's rounding down lands on the pixel itself.
inline INPUT PointerMoveTo(POINT screen) {
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = (screen.x * 65536 + width - 1) / width;
  input.mi.dy = (screen.y * 65536 + height - 1) / height;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

// Hands every message waiting for this thread to its window, as
// pitboard.exe's loop does: the window's keys, and the keys that move
// between the controls and press their buttons, go to window first
// (MainWindow::TakesKeys; none for nullptr). True when the quit message was among them; it is not
// handed on.
bool DeliverWaitingMessages(HWND window);

// Lets the pointer rest at point of the screen until control lies under
// it, handing this thread's messages to its windows with deliver meanwhile,
// as a player waits for a tip window over the row aimed at to go: a tip
// placed for an earlier place of the pointer stays until the tips' timer
// next ticks, and hides once the pointer is over it. False, and a failure,
// when something else stays there.
bool RestOn(POINT point, HWND control, const std::function<void()>& deliver);

// What a player's mouse and keyboard do, as the system's own input
// (SendInput): the pointer moved to a point of the screen, the left button
// pressed and released, keys typed. Played from a thread of its own with a
// short pause after each event, while the thread that owns the windows
// hands them their messages; so a window that follows the mouse in a loop
// of its own (a drag, a drop-down list) sees the events come one by one,
// as a player makes them.
class PlayerInput {
 public:
  PlayerInput& MoveTo(POINT screen);
  // Moves in steps of about step pixels from where the last move ended.
  PlayerInput& MoveInSteps(POINT screen, int step);
  PlayerInput& Press();
  PlayerInput& Release();
  // Press and release where the pointer is.
  PlayerInput& Click();
  // A key's press and release.
  PlayerInput& Key(WORD virtualKey);
  // A key pressed and released while modifier (VK_CONTROL, VK_SHIFT) is
  // held down.
  PlayerInput& KeyWith(WORD modifier, WORD virtualKey);
  // The keys that type text's letters, digits and spaces on the system's
  // keyboard layout, Shift held where a letter needs it.
  PlayerInput& Text(const std::string& text);

  // Plays every event; deliver hands this thread's waiting messages to its
  // windows, and runs until the last event is played and delivered.
  void Play(const std::function<void()>& deliver) const;
  // Sends every event at once and returns; the caller delivers them. All
  // of them wait in the queue before a window takes the first, and the
  // system hands a window its input before the ticks of its timers: no
  // tick falls between them.
  void SendAtOnce() const;

 private:
  std::vector<INPUT> events_;
  POINT at_{};
  bool moved_ = false;
};

}  // namespace pitboard::winuitest
