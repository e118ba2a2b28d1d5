#pragma once

#include <windows.h>

#include <functional>

#include "winui/drag_outline.h"

namespace pitboard::winui {

// A circuit dragged with the mouse from List1 or File1 onto List2, as the
// Qt window drags it. A press on a source list that carries a circuit may
// become a drag: once the pointer, the left button held, leaves the
// system's drag rectangle around the press (SM_CXDRAG by SM_CYDRAG), the
// drag begins. The source list keeps the mouse (SetCapture), the outline
// follows the pointer, and the pointer shows whether a release there adds
// the circuit. A release over the target drops it there; a release anywhere
// else, Escape, or the mouse taken by another window (a message box, another
// program) ends the drag with nothing done. A press released without moving
// stays a plain click of the list.
//
// The source lists are subclassed: their procedure hands every message to
// Takes first, and passes on to the list box only what it does not take.
class CircuitDrag {
 public:
  // The list box's own procedure of a subclassed list.
  using ListBoxProcedure = std::function<LRESULT(HWND list, UINT message, WPARAM, LPARAM)>;

  // owner: the main window; target: the one list that takes a drop;
  // listBox: the source lists' own procedure; dropped: called with the
  // release point in the target's client area.
  CircuitDrag(HWND owner, HWND target, ListBoxProcedure listBox,
              std::function<void(POINT point)> dropped);

  // A press at point (source's client area) that carries a circuit, after
  // the list box has taken it: a drag may begin. outline: txtItem's size.
  void Pressed(HWND source, POINT point, SIZE outline);
  // A message of list. True when it belongs to the press or the drag, and
  // the list box must not see it: the moves of a press (so that the
  // pressed row stays selected and the hover tips learn nothing of them),
  // the release of a drag, the keys while dragging.
  bool Takes(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

  bool Dragging() const { return state_ == State::kDragging; }
  // While the source list ends its own tracking of the press that became a
  // drag: the selection change that the list box then tells is no click.
  bool Ending() const { return state_ == State::kEnding; }

 private:
  enum class State { kIdle, kPressed, kDragging, kEnding };

  bool BeyondDragRectangle(POINT point) const;
  void Begin(POINT point);
  void Follow(POINT point);
  // Ends the drag; with drop, a release at point over the target drops
  // there.
  void End(POINT point, bool drop);
  POINT OnScreen(POINT point) const;

  HWND target_;
  ListBoxProcedure listBox_;
  std::function<void(POINT point)> dropped_;
  DragOutline outline_;
  HCURSOR dropCursor_ = nullptr;  // loaded at the first drag
  HCURSOR noDropCursor_ = nullptr;
  State state_ = State::kIdle;
  HWND source_ = nullptr;
  POINT pressedAt_{};
  SIZE outlineSize_{};
};

}  // namespace pitboard::winui
