#include "winui/circuit_drag.h"
// After windows.h, which circuit_drag.h includes and it builds on.
#include <windowsx.h>

#include <cstdlib>
#include <utility>

#include "winui/control_ids.h"

namespace pitboard::winui {
namespace {

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Whether a point of the screen lies on the target's client area as the
// player sees it: the target is the window under it, or a pop-up of this
// window's own (the hover tip, which can lie over the New Set) covers it
// there. The tip only shows a circuit; a release on it is meant for the
// list beneath.
bool OnTarget(HWND target, POINT screen) {
  const HWND under = WindowFromPoint(screen);
  if (under == target) return true;
  if (under == nullptr || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId())
    return false;
  const HWND popup = GetAncestor(under, GA_ROOT);
  if ((GetWindowLongPtrW(popup, GWL_STYLE) & WS_POPUP) == 0 ||
      popup == GetAncestor(target, GA_ROOT))
    return false;
  POINT onTarget = screen;
  ScreenToClient(target, &onTarget);
  RECT client{};
  GetClientRect(target, &client);
  return PtInRect(&client, onTarget) != FALSE;
}

}  // namespace

CircuitDrag::CircuitDrag(HWND owner, HWND target, ListBoxProcedure listBox,
                         std::function<void(POINT point)> dropped)
    : target_(target),
      listBox_(std::move(listBox)),
      dropped_(std::move(dropped)),
      outline_(owner) {}

void CircuitDrag::Pressed(HWND source, POINT point, SIZE outline) {
  source_ = source;
  pressedAt_ = point;
  outlineSize_ = outline;
  state_ = State::kPressed;
}

bool CircuitDrag::Takes(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (list != source_ || state_ == State::kIdle || state_ == State::kEnding) return false;
  switch (message) {
    case WM_MOUSEMOVE:
      if ((wParam & MK_LBUTTON) == 0) {
        // The release went elsewhere: the press is over, nothing dropped.
        if (state_ == State::kDragging) End(pressedAt_, false);
        state_ = State::kIdle;
        return false;
      }
      if (state_ == State::kPressed) {
        if (!BeyondDragRectangle(PointOf(lParam))) return true;
        Begin(PointOf(lParam));
      }
      Follow(PointOf(lParam));
      return true;
    case WM_LBUTTONUP:
      if (state_ == State::kPressed) {
        state_ = State::kIdle;
        return false;  // a click of the list
      }
      End(PointOf(lParam), true);
      return true;
    case WM_KEYDOWN:
      // While dragging, the keys are the drag's: Escape ends it.
      if (state_ != State::kDragging) return false;
      if (wParam == VK_ESCAPE) End(pressedAt_, false);
      return true;
    case WM_KEYUP:
    case WM_CHAR:
      return state_ == State::kDragging;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
    case WM_KILLFOCUS:
      // Another window took the mouse or the focus: nothing is dropped.
      if (state_ == State::kDragging &&
          !(message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) == source_)) {
        End(pressedAt_, false);
      } else if (state_ == State::kPressed && message != WM_CAPTURECHANGED) {
        state_ = State::kIdle;
      }
      return false;
    default:
      return false;
  }
}

bool CircuitDrag::BeyondDragRectangle(POINT point) const {
  // The rectangle of DragDetect: centred on the press.
  return std::abs(point.x - pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) / 2 ||
         std::abs(point.y - pressedAt_.y) > GetSystemMetrics(SM_CYDRAG) / 2;
}

void CircuitDrag::Begin(POINT point) {
  // The pointers are loaded at the first drag, which is the first to show
  // them, and not at the window's start.
  if (dropCursor_ == nullptr) {
    dropCursor_ = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_DRAG_CURSOR));
    noDropCursor_ = LoadCursorW(nullptr, IDC_NO);
  }
  state_ = State::kDragging;
  SetCapture(source_);
  outline_.Show(OnScreen(point), outlineSize_);
}

void CircuitDrag::Follow(POINT point) {
  const POINT screen = OnScreen(point);
  outline_.MoveTo(screen);
  // While the list holds the mouse, the system leaves the pointer as set.
  SetCursor(OnTarget(target_, screen) ? dropCursor_ : noDropCursor_);
}

void CircuitDrag::End(POINT point, bool drop) {
  const POINT screen = OnScreen(point);
  outline_.Hide();
  // The list box ends its tracking of the press as at any release, and
  // gives the mouse back.
  state_ = State::kEnding;
  listBox_(source_, WM_LBUTTONUP, 0, MAKELPARAM(pressedAt_.x, pressedAt_.y));
  if (GetCapture() == source_) ReleaseCapture();
  state_ = State::kIdle;
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  if (!drop || !OnTarget(target_, screen)) return;
  POINT onTarget = screen;
  ScreenToClient(target_, &onTarget);
  dropped_(onTarget);
}

POINT CircuitDrag::OnScreen(POINT point) const {
  ClientToScreen(source_, &point);
  return point;
}

}  // namespace pitboard::winui
