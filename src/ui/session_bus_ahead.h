#pragma once

#include <thread>

namespace pitboard::ui {

// Where assistive tools are reached over the desktop's session bus, Qt's
// link to them connects to that bus when the window's first control is
// named, and the main thread waits for the connection. This connects on a
// thread of its own, started once the application exists, while the main
// thread goes on building the window; Qt keeps the connection for the
// process, and the link then finds it made or waits only for the rest of
// it. Elsewhere it does nothing. Its end waits for it.
class SessionBusAhead {
 public:
  SessionBusAhead();
  ~SessionBusAhead();
  SessionBusAhead(const SessionBusAhead&) = delete;
  SessionBusAhead& operator=(const SessionBusAhead&) = delete;

 private:
  std::thread connector_;
};

}  // namespace pitboard::ui
