#pragma once

#include <windows.h>

#include <string>

#include "winui/twips.h"

namespace pitboard::winui {

// The tip window frmHelp: a top-level window with a thin single-line
// border and no title bar, outside the task bar, above every other window,
// in the system's tooltip colours, that is never activated, so that the
// main window keeps the focus. It holds one label, Label1, in "MS Sans
// Serif" 8.25 bold, sized to its text on one line, 4 pixels from the left
// and 20 twips from the top of the window's client area, inside its border.
class FrmHelp {
 public:
  static constexpr const wchar_t* kWindowClass = L"PitboardFrmHelp";
  static constexpr int kLabelId = 1;

  // owner: the main window; twips: its pixels per inch.
  FrmHelp(HWND owner, const Twips& twips);
  ~FrmHelp();
  FrmHelp(const FrmHelp&) = delete;
  FrmHelp& operator=(const FrmHelp&) = delete;

  // Sets the label's text; the label takes its new size.
  void SetText(const std::wstring& text);
  SIZE LabelSize() const;
  // Places it in screen pixels, brings it to the top and shows it without
  // activating it.
  void ShowAt(int left, int top, int width, int height);
  void Hide();
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
  HWND label_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace pitboard::winui
