#pragma once

#include <windows.h>

namespace pitboard::winui {

// The row of a list box under a point of its client area, from the list's
// own item-from-point answer (LB_ITEMFROMPOINT: the row in the low 16 bits,
// 1 in the high 16 bits when the point is on no row); -1 for no row: below
// the last row, beside the rows, or an empty list.
int RowAtPoint(HWND list, POINT point);

}  // namespace pitboard::winui
