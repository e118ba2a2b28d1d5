// The least a Win32 window costs to start: an empty window of the same
// frame and size as pitboard.exe's, shown and painted once, built by the
// same cross-build. The start of pitboard.exe is measured against it
// (scripts/bench-windows-window); with PITBOARD_QUIT_AFTER_FIRST_PAINT=1
// it ends after its first paint, as pitboard.exe does.
#include <windows.h>

#include "winui/main_window_frame.h"
#include "winui/twips.h"

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  using namespace pitboard::winui;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PitboardEmptyWindow";
  RegisterClassExW(&windowClass);

  const SIZE size = MainWindowOuterSize(Twips::OfScreen());
  const int width = size.cx;
  const int height = size.cy;
  const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Pitboard v1.01.00",
                                      kMainWindowStyle, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                      nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);

  const bool quitAfterFirstPaint = QuitAfterFirstPaintAsked();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (quitAfterFirstPaint && message.message == WM_PAINT && message.hwnd == window) {
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      break;
    }
  }
  return 0;
}
