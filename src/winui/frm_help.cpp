/*
 * Builds a popup with one static child and splits its use into steps: SetText measures the text
 * and resizes the label, LabelSize reports the result, and ShowAt sizes and shows the popup around
 * it. The popup does not follow the label by itself, so the caller sets the text first, reads the
 * size, then passes ShowAt a window size that fits.
 */
#include "winui/frm_help.h"

#include "app/hover_tips.h"

namespace pitboard::winui {
namespace {

LRESULT CALLBACK TipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      // The label in the tooltip text colour, on the window's background.
      const auto context = reinterpret_cast<HDC>(wParam);
      SetTextColor(context, GetSysColor(COLOR_INFOTEXT));
      SetBkMode(context, TRANSPARENT);
      // A system brush, which the system owns: it must not be deleted.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
    }
    case WM_MOUSEACTIVATE:
      // A click on the tip would otherwise activate it, even though it is shown without
      // activation.
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void RegisterTipClass() {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  // The class outlives each window, so a later FrmHelp finds it registered and keeps it.
  if (GetClassInfoExW(module, FrmHelp::kWindowClass, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &TipProcedure;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  windowClass.lpszClassName = FrmHelp::kWindowClass;
  RegisterClassExW(&windowClass);
}

}  // namespace

FrmHelp::FrmHelp(HWND owner, const Twips& twips) {
  RegisterTipClass();
  const HINSTANCE module = GetModuleHandleW(nullptr);
  // Made hidden; an owned window stays above its owner and leaves the task
  // bar alone.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kWindowClass, L"",
                            WS_POPUP | WS_BORDER, 0, 0, 0, 0, owner, nullptr, module, nullptr);
  font_ = MakeFont(twips, L"MS Sans Serif", 8.25, true);
  // A row's text may hold an "&".
  label_ =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                      kTipLabelLeftPixels, twips.Y(kTipLabelTopTwips), 0, 0, window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLabelId)), module, nullptr);
  SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

FrmHelp::~FrmHelp() {
  // Gone already when its owner went first.
  if (IsWindow(window_)) DestroyWindow(window_);
  // Last, since the label uses the font until it is destroyed along with its parent.
  if (font_ != nullptr) DeleteObject(font_);
}

void FrmHelp::SetText(const std::wstring& text) {
  SetWindowTextW(label_, text.c_str());
  // The size of the text on one line in the label's font.
  const HDC context = GetDC(label_);
  // A fresh context holds the system's default font, which would give the wrong width.
  const HGDIOBJ before = SelectObject(context, font_);
  RECT size{};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &size,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, before);
  ReleaseDC(label_, context);
  SetWindowPos(label_, nullptr, 0, 0, size.right - size.left, size.bottom - size.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE FrmHelp::LabelSize() const {
  RECT place{};
  GetWindowRect(label_, &place);
  // Screen coordinates, but their differences are still the label's width and height in pixels.
  return {place.right - place.left, place.bottom - place.top};
}

void FrmHelp::ShowAt(int left, int top, int width, int height) {
  // Width and height are the window's outer size, so they include its border.
  SetWindowPos(window_, HWND_TOPMOST, left, top, width, height, SWP_NOACTIVATE);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void FrmHelp::Hide() { ShowWindow(window_, SW_HIDE); }

}  // namespace pitboard::winui
