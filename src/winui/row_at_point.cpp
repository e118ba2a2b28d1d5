#include "winui/row_at_point.h"

namespace pitboard::winui {

int RowAtPoint(HWND list, POINT point) {
  // x in the low 16 bits, y in the high 16 bits.
  const LRESULT answer = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  if (answer < 0 || HIWORD(answer) != 0) return -1;
  return LOWORD(answer);
}

}  // namespace pitboard::winui
