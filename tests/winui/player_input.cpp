/*
 * Collects mouse and keyboard events in a list and feeds them to the system with SendInput, while
 * the calling thread keeps its windows' messages moving. The building methods only append to
 * events_ and return the object, so calls chain and their order is the order of play. Nothing
 * reaches the system before Play or SendAtOnce, and both leave the list as it was, so it can be
 * played again. Play and RestOn pump through the caller's deliver function, since the windows
 * react only when their own thread takes messages.
 */
#include "player_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "winui/main_window.h"

namespace pitboard::winuitest {
namespace {

// Long enough for a window's loop to take each event on its own, short
// enough for a table of scenarios.
constexpr DWORD kPauseMs = 5;

// The keys that lie in the keyboard's extended block, where the system
// tells them apart from the number pad's.
bool IsExtendedKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_DELETE:
    case VK_INSERT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      return true;
    default:
      return false;
  }
}

INPUT MouseEvent(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

INPUT KeyEvent(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags =
      (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// The events to play, and how many of them the system refused.
struct Played {
  // Borrowed from the PlayerInput, so the list must stay unchanged until the thread ends.
  const std::vector<INPUT>* events;
  UINT refused = 0;
};

DWORD WINAPI PlayEvents(void* data) {
  auto& played = *static_cast<Played*>(data);
  for (INPUT input : *played.events) {
    if (SendInput(1, &input, sizeof input) != 1) ++played.refused;
    Sleep(kPauseMs);
  }
  return 0;
}

}  // namespace

bool DeliverWaitingMessages(HWND window) {
  bool quit = false;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop goes on to empty the queue. The quit message is used up here, so only the return
      // value still tells of it.
      quit = true;
      continue;
    }
    if (window != nullptr && winui::MainWindow::TakesKeys(window, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return quit;
}

bool RestOn(POINT point, HWND control, const std::function<void()>& deliver) {
  constexpr DWORD kLongestRestMs = 2000;
  const DWORD start = GetTickCount();
  while (WindowFromPoint(point) != control) {
    // The unsigned difference stays right even when the tick count wraps to 0 during the wait.
    if (GetTickCount() - start > kLongestRestMs) {
      ADD_FAILURE() << "another window stays over control " << GetDlgCtrlID(control) << " at "
                    << point.x << ", " << point.y;
      return false;
    }
    // The 10 ms limit has the window under the point looked up again even if no message arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    deliver();
  }
  return true;
}

PlayerInput& PlayerInput::MoveTo(POINT screen) {
  events_.push_back(PointerMoveTo(screen));
  at_ = screen;
  moved_ = true;
  return *this;
}

PlayerInput& PlayerInput::MoveInSteps(POINT screen, int step) {
  // Without an earlier move the starting point is unknown, so the pointer jumps in one event.
  if (!moved_) return MoveTo(screen);
  const POINT from = at_;
  const int distance = std::max(std::abs(screen.x - from.x), std::abs(screen.y - from.y));
  // Rounded up so that no step exceeds step pixels: 25 pixels by 10 give 34 / 10 = 3 moves. A
  // distance of 0 still sends one. step must be above 0.
  const int steps = std::max(1, (distance + step - 1) / step);
  for (int i = 1; i <= steps; ++i) {
    // Measured from the fixed start, as MoveTo changes at_. From 0 to 25 in 3 moves this gives 8,
    // 16 and 25, ending exactly on the target.
    MoveTo({from.x + (screen.x - from.x) * i / steps, from.y + (screen.y - from.y) * i / steps});
  }
  return *this;
}

PlayerInput& PlayerInput::Press() {
  events_.push_back(MouseEvent(MOUSEEVENTF_LEFTDOWN));
  return *this;
}

PlayerInput& PlayerInput::Release() {
  events_.push_back(MouseEvent(MOUSEEVENTF_LEFTUP));
  return *this;
}

PlayerInput& PlayerInput::Click() { return Press().Release(); }

PlayerInput& PlayerInput::Key(WORD virtualKey) {
  events_.push_back(KeyEvent(virtualKey, false));
  events_.push_back(KeyEvent(virtualKey, true));
  return *this;
}

PlayerInput& PlayerInput::KeyWith(WORD modifier, WORD virtualKey) {
  events_.push_back(KeyEvent(modifier, false));
  Key(virtualKey);
  events_.push_back(KeyEvent(modifier, true));
  return *this;
}

PlayerInput& PlayerInput::Text(const std::string& text) {
  for (const char letter : text) {
    const SHORT key = VkKeyScanW(static_cast<wchar_t>(static_cast<unsigned char>(letter)));
    // A byte from 0x80 up is only part of a UTF-8 letter, so it fails the test and is skipped.
    if (key == -1 || static_cast<unsigned char>(letter) >= 0x80) {
      ADD_FAILURE() << "no key types '" << letter << "'";
      continue;
    }
    const WORD virtualKey = LOBYTE(key);
    // The high byte's lowest bit means Shift: on a US layout 'A' gives 0x0141, key 0x41 with
    // Shift.
    if ((HIBYTE(key) & 1) != 0) {
      KeyWith(VK_SHIFT, virtualKey);
    } else {
      Key(virtualKey);
    }
  }
  return *this;
}

void PlayerInput::SendAtOnce() const {
  std::vector<INPUT> events = events_;
  const auto count = static_cast<UINT>(events.size());
  EXPECT_EQ(SendInput(count, events.data(), sizeof(INPUT)), count)
      << "the system refused input events";
}

void PlayerInput::Play(const std::function<void()>& deliver) const {
  Played played{&events_};
  const HANDLE player = CreateThread(nullptr, 0, &PlayEvents, &played, 0, nullptr);
  ASSERT_NE(player, nullptr) << "no thread for the player's input";
  // Every message as it comes, until the player's thread is done; the
  // events it sent last are in the queue by then.
  for (;;) {
    deliver();
    // The result is WAIT_OBJECT_0 once the thread has ended, and one more when messages wait.
    const DWORD woken = MsgWaitForMultipleObjects(1, &player, FALSE, INFINITE, QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 1) break;
  }
  CloseHandle(player);
  // Takes what arrived between the last delivery and the thread's end.
  deliver();
  EXPECT_EQ(played.refused, 0u) << "the system refused input events";
}

}  // namespace pitboard::winuitest
