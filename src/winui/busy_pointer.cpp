/*
 * Swaps the pointer for the hourglass and back.
 */
#include "winui/busy_pointer.h"

namespace pitboard::winui {

void Win32BusyPointer::SetBusy(bool busy) {
  // A second true would otherwise save the hourglass itself in before_.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    before_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else {
    SetCursor(before_ != nullptr ? before_ : LoadCursorW(nullptr, IDC_ARROW));
  }
}

}  // namespace pitboard::winui
