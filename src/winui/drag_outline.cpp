#include "winui/drag_outline.h"

namespace pitboard::winui {
namespace {

constexpr int kLineWidth = 2;

LRESULT CALLBACK OutlineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      // The window under the pointer is the one beneath the outline.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void RegisterOutlineClass() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(module, DragOutline::kWindowClass, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &OutlineProcedure;
  windowClass.hInstance = module;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = DragOutline::kWindowClass;
  RegisterClassExW(&windowClass);
}

}  // namespace

DragOutline::DragOutline(HWND owner) : owner_(owner) {}

DragOutline::~DragOutline() {
  // Gone already when its owner went first.
  if (IsWindow(window_)) DestroyWindow(window_);
}

void DragOutline::Show(POINT screen, SIZE size) {
  // Made at the first drag: under Wine a window above the others costs the
  // window's start as much as a control.
  if (window_ == nullptr) {
    RegisterOutlineClass();
    window_ = CreateWindowExW(
        WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, kWindowClass, L"",
        WS_POPUP, 0, 0, 0, 0, owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // Only the frame is part of the window; the rows beneath show through.
  const HRGN frame = CreateRectRgn(0, 0, size.cx, size.cy);
  const HRGN inside =
      CreateRectRgn(kLineWidth, kLineWidth, size.cx - kLineWidth, size.cy - kLineWidth);
  CombineRgn(frame, frame, inside, RGN_DIFF);
  DeleteObject(inside);
  SetWindowRgn(window_, frame, FALSE);  // the window owns the region now
  SetWindowPos(window_, HWND_TOPMOST, screen.x, screen.y, size.cx, size.cy,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void DragOutline::MoveTo(POINT screen) {
  if (window_ == nullptr) return;
  SetWindowPos(window_, nullptr, screen.x, screen.y, 0, 0,
               SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER);
}

void DragOutline::Hide() {
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

}  // namespace pitboard::winui
