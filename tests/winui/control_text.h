#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "winui/wide_text.h"

namespace pitboard::winuitest {

// What a window or control shows, in UTF-8.
inline std::string TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return winui::Utf8OfWide(text);
}

// A row of a list box (LB_GETTEXTLEN, LB_GETTEXT) or of a combo box's list
// (CB_GETLBTEXTLEN, CB_GETLBTEXT), in UTF-8; "<no row>" for none.
inline std::string RowTextOf(HWND control, WPARAM row, UINT lengthMessage, UINT textMessage) {
  const LRESULT length = SendMessageW(control, lengthMessage, row, 0);
  if (length < 0) return "<no row>";
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(control, textMessage, row, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return winui::Utf8OfWide(text);
}

// The rows of a list box, top to bottom, in UTF-8.
inline std::vector<std::string> ListBoxRows(HWND list) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  std::vector<std::string> rows;
  for (WPARAM row = 0; row < static_cast<WPARAM>(std::max<LRESULT>(count, 0)); ++row)
    rows.push_back(RowTextOf(list, row, LB_GETTEXTLEN, LB_GETTEXT));
  return rows;
}

}  // namespace pitboard::winuitest
