// The least a Win32 window costs to start: an empty window of the same
// frame and size as pitboard.exe's, shown and painted once, built by the
// same cross-build. The start of pitboard.exe is measured against it
// (scripts/bench-windows-window); with PITBOARD_QUIT_AFTER_FIRST_PAINT=1
// it ends after its first paint, as pitboard.exe does.
#include <windows.h>

namespace {

// pitboard.exe's frame, and its client area of 7095 by 6300 twips below a
// menu bar.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kClientWidthTwips = 7095;
constexpr int kClientHeightTwips = 6300;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool QuitAfterFirstPaintAsked() {
  wchar_t value[2] = {};
  return GetEnvironmentVariableW(L"PITBOARD_QUIT_AFTER_FIRST_PAINT", value, 2) == 1 &&
         value[0] == L'1';
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PitboardEmptyWindow";
  RegisterClassExW(&windowClass);

  const HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  RECT frame{0, 0, MulDiv(kClientWidthTwips, dpiX, 1440), MulDiv(kClientHeightTwips, dpiY, 1440)};
  AdjustWindowRectEx(&frame, kWindowStyle, TRUE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Pitboard v1.01.00",
                                      kWindowStyle, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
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
