#pragma once

#include <windows.h>

namespace pitboard::winui {

// The outline that follows the pointer while a circuit is dragged, as the
// Qt window draws it: a black frame two pixels wide, open inside, of
// txtItem's size, its top-left corner at the pointer. It is a window of its
// own above every other that takes neither the focus nor the pointer: the
// window under the pointer is still the one beneath it.
class DragOutline {
 public:
  static constexpr const wchar_t* kWindowClass = L"PitboardDragOutline";

  // owner: the main window, which the outline stays above.
  explicit DragOutline(HWND owner);
  ~DragOutline();
  DragOutline(const DragOutline&) = delete;
  DragOutline& operator=(const DragOutline&) = delete;

  // Shows it of size with its corner at screen, the pointer's place.
  void Show(POINT screen, SIZE size);
  void MoveTo(POINT screen);
  void Hide();

 private:
  HWND owner_;
  HWND window_ = nullptr;
};

}  // namespace pitboard::winui
