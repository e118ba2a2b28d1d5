#pragma once

#include <thread>

namespace pitboard::ui {

// The menu bar's overflow button takes its icon from an image file, and the
// first image file read makes Qt load each of its image format plugins to
// ask whether it reads the file. This asks the same question on a thread of
// its own, started once the application exists, while the window is being
// built; the button then finds the plugins loaded. Its end waits for it.
class ImageFormatsAhead {
 public:
  ImageFormatsAhead();
  ~ImageFormatsAhead();
  ImageFormatsAhead(const ImageFormatsAhead&) = delete;
  ImageFormatsAhead& operator=(const ImageFormatsAhead&) = delete;

 private:
  std::thread asker_;
};

}  // namespace pitboard::ui
