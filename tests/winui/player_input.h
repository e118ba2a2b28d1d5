#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace pitboard::winuitest {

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

  // Plays every event; deliver hands this thread's waiting messages to its
  // windows, and runs until the last event is played and delivered.
  void Play(const std::function<void()>& deliver) const;

 private:
  std::vector<INPUT> events_;
  POINT at_{};
  bool moved_ = false;
};

}  // namespace pitboard::winuitest
