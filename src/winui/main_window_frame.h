#pragma once

#include <windows.h>

#include "winui/twips.h"

namespace pitboard::winui {

// The main window's frame: a caption with its system menu and minimise box
// and a border of fixed size, as the layout fills the client area exactly.
inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The client area below the menu bar, in twips.
inline constexpr int kClientWidthTwips = 7095;
inline constexpr int kClientHeightTwips = 6300;

// The main window's outer size for its client area, with border, caption
// and menu bar.
inline SIZE MainWindowOuterSize(const Twips& twips) {
  RECT frame{0, 0, twips.X(kClientWidthTwips), twips.Y(kClientHeightTwips)};
  AdjustWindowRectEx(&frame, kMainWindowStyle, TRUE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// The start benchmark (scripts/bench-windows-window) asks, with
// PITBOARD_QUIT_AFTER_FIRST_PAINT=1 in the environment, that the program end
// once its window has been painted for the first time.
inline bool QuitAfterFirstPaintAsked() {
  wchar_t value[2] = {};
  return GetEnvironmentVariableW(L"PITBOARD_QUIT_AFTER_FIRST_PAINT", value, 2) == 1 &&
         value[0] == L'1';
}

}  // namespace pitboard::winui
