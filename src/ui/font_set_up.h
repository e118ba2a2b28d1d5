#pragma once

#include <thread>

namespace pitboard::ui {

// Reads the system's font configuration and font cache on a thread of its
// own, started before the application connects to the window system: that
// connection mostly waits on the display server, and the window's first
// font would otherwise read them afterwards on the main thread. Where Qt
// takes its fonts from fontconfig; elsewhere it does nothing.
class FontSetUpAhead {
 public:
  FontSetUpAhead();
  ~FontSetUpAhead();
  FontSetUpAhead(const FontSetUpAhead&) = delete;
  FontSetUpAhead& operator=(const FontSetUpAhead&) = delete;

  // Waits until the reading is done, so that Qt's own set-up does not read
  // them a second time beside it. Call it before the first font is used.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace pitboard::ui
