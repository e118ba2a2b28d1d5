#pragma once

#include <thread>

namespace pitboard::ui {

// Qt lists the system's font families once for the process, the first time
// a font is looked up, and the layout's fonts look them up first. This
// lists them on a thread of its own, started once the application exists,
// while the window is being built; Qt's list is shared by every thread and
// guarded, so the window's first look-up finds it made or waits for it.
// Its end waits for it.
class FontFamiliesAhead {
 public:
  FontFamiliesAhead();
  ~FontFamiliesAhead();
  FontFamiliesAhead(const FontFamiliesAhead&) = delete;
  FontFamiliesAhead& operator=(const FontFamiliesAhead&) = delete;

 private:
  std::thread lister_;
};

}  // namespace pitboard::ui
