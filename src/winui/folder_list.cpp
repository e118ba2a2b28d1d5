// Dir1's rows, drawn by the window as a folder list box draws them: each
// row indented by its depth, with an open folder for the current folder
// and those above it and a closed one for the folders inside it.
#include <string>

#include "winui/main_window.h"

namespace pitboard::winui {
namespace {

// A manila folder on a 16 by 16 grid, as the Qt window draws it: its tab
// and back, and its front, tilted open or lying shut.
void DrawFolder(HDC context, int left, int top, int width, int height, bool open) {
  const auto at = [&](double x, double y) {
    return POINT{left + static_cast<int>(x * width / 16.0 + 0.5),
                 top + static_cast<int>(y * height / 16.0 + 0.5)};
  };
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x8A, 0x6A, 0x10));
  const HBRUSH back = CreateSolidBrush(RGB(0xE8, 0xC0, 0x40));
  const HBRUSH front = CreateSolidBrush(RGB(0xF8, 0xDC, 0x70));
  const HGDIOBJ oldPen = SelectObject(context, pen);
  const HGDIOBJ oldBrush = SelectObject(context, back);
  const POINT backShape[] = {at(1, 3.5),  at(6, 3.5),     at(7.5, 5),
                             at(14.5, 5), at(14.5, 13.5), at(1, 13.5)};
  Polygon(context, backShape, 6);
  SelectObject(context, front);
  if (open) {
    const POINT frontShape[] = {at(3, 7.5), at(15.5, 7.5), at(13.5, 13.5), at(1, 13.5)};
    Polygon(context, frontShape, 4);
  } else {
    const POINT topLeft = at(1, 6.5);
    const POINT bottomRight = at(14.5, 13.5);
    Rectangle(context, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
  }
  SelectObject(context, oldBrush);
  SelectObject(context, oldPen);
  DeleteObject(front);
  DeleteObject(back);
  DeleteObject(pen);
}

}  // namespace

void MainWindow::MeasureFolderRow(MEASUREITEMSTRUCT& item) const {
  // As high as a list's row in the lists' font.
  const HDC context = GetDC(window_);
  const HGDIOBJ old = SelectObject(context, sansSerif_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, old);
  ReleaseDC(window_, context);
  item.itemHeight = static_cast<UINT>(metrics.tmHeight);
}

void MainWindow::DrawFolderRow(const DRAWITEMSTRUCT& item) const {
  if (item.CtlID != IDC_DIR1) return;
  const HDC context = item.hDC;
  const RECT& row = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(context, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) {
    // An empty list with the focus shows only its focus rectangle.
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(context, &row);
    return;
  }
  const int lineHeight = row.bottom - row.top;
  const auto data = static_cast<int>(item.itemData);
  const int indent = (data / 2) * (lineHeight / 2);
  DrawFolder(context, row.left + 1 + indent, row.top + 1, lineHeight, lineHeight - 2,
             (data & 1) != 0);

  const LRESULT length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  RECT place = row;
  place.left += 1 + indent + lineHeight + 3;
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const HGDIOBJ old = SelectObject(context, sansSerif_);
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &place,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, old);
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(context, &row);
}

}  // namespace pitboard::winui
