/*
 * Builds and runs a window in which the player types a text, sees the matching circuits in a table
 * and presses, double-clicks or drags them. The constructor creates the window, then its controls,
 * lays them out and fills them from the model, in that order, because each step needs the handles
 * of the one before. Messages become calls on controls_, whose FindChanged result goes to Apply,
 * which refreshes only the parts named in it; results that concern the main window go through
 * main_.apply. Rows are never copied into the list box: DrawRow fetches the cells from the model
 * on each paint, so the row count shown must follow the model's.
 */
#include "winui/find_circuits_window.h"
// After windows.h, which find_circuits_window.h includes and they build on.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <utility>

#include "winui/control_ids.h"
#include "winui/twips.h"
#include "winui/wide_text.h"

namespace pitboard::winui {
namespace {

HINSTANCE ThisModule() { return GetModuleHandleW(nullptr); }

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
// A typical text of each column, which its width fits with room to spare.
constexpr const wchar_t* kTypicalCells[kFoundColumnCount] = {
    L"Circuito Pampa Verde", L"Great Britain", L"Year0", L"Laps0", L"Length0",
    L"Anna Lindqvist",       L"trackset/1998"};
constexpr int kMargin = 6;

// A class name can be registered only once for a module, so a later window finds the class there
// and returns early.
void RegisterWindowClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(ThisModule(), FindCircuitsWindow::kWindowClass, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ThisModule();
  windowClass.hIcon = LoadIconW(ThisModule(), MAKEINTRESOURCEW(IDI_PITBOARD));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A class brush given as a system colour is the colour's index plus one, since index 0 alone
  // would read as no brush at all.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = FindCircuitsWindow::kWindowClass;
  RegisterClassExW(&windowClass);
}

// The font's line height and average letter width, in pixels.
// The width of each column in pixels, for font.
std::array<int, kFoundColumnCount> ColumnWidths(HFONT font) {
  std::array<int, kFoundColumnCount> widths{};
  const HDC context = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(context, font);
  for (int column = 0; column < kFoundColumnCount; ++column) {
    SIZE text{};
    const wchar_t* cell = kTypicalCells[column];
    GetTextExtentPoint32W(context, cell, static_cast<int>(std::wcslen(cell)), &text);
    // The 16 pixels are the room around the text: DrawRow takes 4 off each side, so a sample 80
    // wide gives a column of 96 and a cell of 88, with 8 to spare.
    widths[static_cast<std::size_t>(column)] = text.cx + 16;
  }
  SelectObject(context, before);
  ReleaseDC(nullptr, context);
  return widths;
}

// The result's cx is the average letter width and its cy the line height; the layout, the row
// height and the smallest window size are all reckoned from these two.
SIZE LetterOf(HFONT font) {
  const HDC context = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(context, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, before);
  ReleaseDC(nullptr, context);
  return {metrics.tmAveCharWidth, metrics.tmHeight};
}

std::wstring TextOf(HWND control) {
  // The reported length leaves out the closing zero, so the buffer has one more place; the count
  // actually copied then trims it. Five letters need six places and end as a string of five, and
  // an empty box ends as an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

// The font and the references to the model and the drag are borrowed and must outlive the window;
// nothing here deletes the font. The owner is not kept: Open asks the system for it again.
FindCircuitsWindow::FindCircuitsWindow(MainWindowControls& controls, MainWindowParts main,
                                       HWND owner, HFONT font, CircuitDrag& drag)
    : controls_(controls), main_(std::move(main)), font_(font), drag_(drag) {
  // This also registers the header control's class, which BuildControls needs to create the column
  // titles.
  const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  RegisterWindowClass(&FindCircuitsWindow::WindowProcedure);
  const SIZE letter = LetterOf(font_);
  rowHeight_ = letter.cy + 2;
  RECT owned{};
  GetWindowRect(owner, &owned);
  // As wide as the whole table, with the list's border and scroll bar.
  int tableWidth = 0;
  for (const int width : ColumnWidths(font_)) tableWidth += width;
  // The width is that of the client area: a table of 700 with a scroll bar of 17 gives 700 + 12 +
  // 17 + 4 = 733. AdjustWindowRectEx then moves the left edge below zero, so the full width is
  // right minus left. The height of 100 is only a filler and is not read.
  RECT frame{0, 0, tableWidth + 2 * kMargin + GetSystemMetrics(SM_CXVSCROLL) + 4, 100};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
  preferredWidth_ = frame.right - frame.left;
  // The returned handle is not needed, because WindowProcedure has stored it in window_ by the
  // time this returns. Without WS_VISIBLE the window starts hidden, which is how Open knows that
  // it has to place it and start a walk.
  CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"Find Circuits",
                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, owned.right, owned.top, preferredWidth_,
                  owned.bottom - owned.top, owner, nullptr, ThisModule(), this);
  BuildControls();
  Lay();
  Apply(FindChanged::kRows | FindChanged::kStatus | FindChanged::kSort);
}

FindCircuitsWindow::~FindCircuitsWindow() {
  // An owned window is destroyed along with its owner. WM_NCDESTROY has then set window_ to null,
  // so it is not destroyed twice.
  if (window_ != nullptr) DestroyWindow(window_);
}

void FindCircuitsWindow::BuildControls() {
  const auto add = [this](int id, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                          DWORD extendedStyle = 0) {
    // For a child window the menu argument carries its id, by which Control finds it later; no
    // handle is kept in a field.
    const HWND control =
        CreateWindowExW(extendedStyle, windowClass, text, style, 0, 0, 0, 0, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  };
  const HWND text =
      add(IDC_FIND_TEXT, WC_EDITW, L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  SendMessageW(text, EM_SETCUEBANNER, TRUE,
               reinterpret_cast<LPARAM>(L"Name, country, year, author or file"));
  const HWND header = add(IDC_FOUND_HEADER, WC_HEADERW, L"", kChild | HDS_BUTTONS | HDS_HORZ);
  const std::array<int, kFoundColumnCount> widths = ColumnWidths(font_);
  for (int column = 0; column < kFoundColumnCount; ++column) {
    std::wstring title = WideOfUtf8(FindWindowModel::ColumnTitle(static_cast<FoundColumn>(column)));
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = title.data();
    item.cxy = widths[static_cast<std::size_t>(column)];
    item.fmt = HDF_STRING | HDF_LEFT;
    SendMessageW(header, HDM_INSERTITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  }
  // The rows are the model's: the list box holds only their number, and
  // draws each from the model as it comes into view.
  const HWND list = add(IDC_FOUND_CIRCUITS, WC_LISTBOXW, L"",
                        kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                            LBS_OWNERDRAWFIXED | LBS_NODATA,
                        WS_EX_CLIENTEDGE);
  SendMessageW(list, LB_SETITEMHEIGHT, 0, rowHeight_);
  // The pointer must be in place before the procedure is replaced, since ListProcedure reads it on
  // every message without testing for null.
  SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  listBoxProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FindCircuitsWindow::ListProcedure)));
  add(IDC_FIND_STATUS, WC_STATICW, L"", kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  // Disabled until Apply finds a walk running.
  add(IDC_CANCEL_FIND, WC_BUTTONW, L"&Cancel", kChild | WS_TABSTOP | BS_PUSHBUTTON | WS_DISABLED);
}

void FindCircuitsWindow::Lay() {
  RECT client{};
  GetClientRect(window_, &client);
  const SIZE letter = LetterOf(font_);
  const int width = client.right - 2 * kMargin;
  const int field = letter.cy + 8;
  const int button = letter.cy + 10;
  const int buttonWidth = 12 * letter.cx;
  int top = kMargin;
  MoveWindow(Control(IDC_FIND_TEXT), kMargin, top, width, field, TRUE);
  top += field + kMargin;
  const int headerHeight = letter.cy + 8;
  MoveWindow(Control(IDC_FOUND_HEADER), kMargin, top, width, headerHeight, TRUE);
  top += headerHeight;
  // The bottom row is placed first and the list takes what is left. With a line height of 16 and a
  // client height of 300, the list starts at 6 + 24 + 6 + 24 = 60, the button at 300 - 6 - 26 =
  // 268, and the list is 268 - 6 - 60 = 202 high. The maximum keeps a very low window from asking
  // for a negative height.
  const int bottom = client.bottom - kMargin - button;
  MoveWindow(Control(IDC_FOUND_CIRCUITS), kMargin, top, width, std::max(0, bottom - kMargin - top),
             TRUE);
  MoveWindow(Control(IDC_FIND_STATUS), kMargin, bottom + (button - letter.cy) / 2,
             std::max(0, width - buttonWidth - kMargin), letter.cy + 2, TRUE);
  MoveWindow(Control(IDC_CANCEL_FIND), client.right - kMargin - buttonWidth, bottom, buttonWidth,
             button, TRUE);
}

// On a window already shown this starts no new walk and leaves its place alone; it only brings it
// forward and selects the whole text, so that typing replaces it.
void FindCircuitsWindow::Open(const RECT& keepClear) {
  if (!IsWindowVisible(window_)) {
    PlaceBeside(GetWindow(window_, GW_OWNER), keepClear);
    // The walk's thread only posts a message to this window, by its handle,
    // which stays valid until the walk has been waited for.
    const HWND window = window_;
    Apply(controls_.OpenFind([window] { PostMessageW(window, kFoundMessage, 0, 0); }));
    ShowWindow(window_, SW_SHOWNORMAL);
  }
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
  const HWND text = Control(IDC_FIND_TEXT);
  SetFocus(text);
  SendMessageW(text, EM_SETSEL, 0, -1);
}

void FindCircuitsWindow::PlaceBeside(HWND owner, const RECT& keepClear) {
  // Beside the main window, on the side with more room, as high as it; as
  // wide as that room where it is narrower than the table, down to a width
  // that still shows the names; within the screen, and clear of the New
  // Set, which circuits are dragged to, where there is room for that.
  RECT owned{};
  GetWindowRect(owner, &owned);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const int areaLeft = monitor.rcWork.left;
  const int areaRight = monitor.rcWork.right;
  const int rightRoom = areaRight - owned.right;
  const int leftRoom = owned.left - areaLeft;
  const bool onRight = rightRoom >= leftRoom;
  // Never above preferredWidth_, because std::clamp below needs its lower bound not to exceed the
  // upper one.
  const int narrowest = std::min(preferredWidth_, Twips::OfScreen().X(6300));
  int width = std::clamp(std::max(rightRoom, leftRoom), narrowest, preferredWidth_);
  int left = onRight ? owned.right : owned.left - width;
  // Say the screen runs from 0 to 1920, the owner from 300 to 1700, narrowest is 420 and the
  // preferred width 800. The left side has more room, 300, so the width becomes 420 and left -120,
  // which is brought to 0, over part of the owner. If keepClear starts at 380, the width then
  // shrinks to 380.
  left = std::clamp(left, areaLeft, std::max(areaLeft, areaRight - width));
  if (onRight && left < keepClear.right) {
    left = keepClear.right;
    width = std::max(areaRight - left, narrowest / 2);
  } else if (!onRight && left + width > keepClear.left) {
    width = std::max(static_cast<int>(keepClear.left) - areaLeft, narrowest / 2);
    left = keepClear.left - width;
  }
  SetWindowPos(window_, nullptr, left, owned.top, width, owned.bottom - owned.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FindCircuitsWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam) {
  // The first message that carries the object. Those sent earlier, such as WM_GETMINMAXINFO, find
  // no pointer and take the default path below.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<FindCircuitsWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FindCircuitsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // The last message a window gets: the pointer is cleared so that nothing reaches the object
  // through this handle afterwards.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Message(message, wParam, lParam);
}

LRESULT FindCircuitsWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  // Nothing of the program runs once the exit flow has ended it.
  if (controls_.Ended() && message != WM_NCCREATE && message != WM_DESTROY)
    return DefWindowProcW(window_, message, wParam, lParam);
  switch (message) {
    case kFoundMessage:
      Apply(controls_.FoundArrived());
      return 0;
    case WM_COMMAND:
      // lParam is the control's handle; a menu entry or an accelerator key sends zero and is
      // passed over.
      if (lParam != 0) Notified(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
      if (notice->idFrom == IDC_FOUND_HEADER) return HeaderNotified(lParam);
      return 0;
    }
    case WM_CLOSE:
      // Hidden, to be shown again as it was; the walk is cancelled.
      Apply(controls_.CloseFind());
      ShowWindow(window_, SW_HIDE);
      // Returning here keeps WM_CLOSE from the default procedure, which would destroy the window.
      return 0;
    case WM_SIZE:
      Lay();
      return 0;
    case WM_GETMINMAXINFO: {
      auto* sizes = reinterpret_cast<MINMAXINFO*>(lParam);
      sizes->ptMinTrackSize = {40 * LetterOf(font_).cx, 12 * rowHeight_};
      return 0;
    }
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(rowHeight_);
      return TRUE;
    case WM_DRAWITEM:
      DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      // A nonzero high word means the window is minimized. The default procedure is not called, as
      // it would give the focus to the window itself instead of the text box.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(Control(IDC_FIND_TEXT));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK FindCircuitsWindow::ListProcedure(HWND list, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
  auto* window = reinterpret_cast<FindCircuitsWindow*>(GetWindowLongPtrW(list, GWLP_USERDATA));
  const WNDPROC listBox = window->listBoxProcedure_;
  // While a circuit is dragged, Escape ends the drag rather than reaching
  // the window's dialog keys.
  if (message == WM_GETDLGCODE && lParam != 0 && window->drag_.Dragging())
    return CallWindowProcW(listBox, list, message, wParam, lParam) | DLGC_WANTALLKEYS;
  // The local copies of the object and the old procedure still carry this last message to its end
  // after both values are reset.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listBox));
    SetWindowLongPtrW(list, GWLP_USERDATA, 0);
  }
  if (!window->controls_.Ended() && window->ListMessage(list, message, wParam, lParam)) return 0;
  return CallWindowProcW(listBox, list, message, wParam, lParam);
}

bool FindCircuitsWindow::ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // The moves of a press that may become a drag, and the drag itself.
  if (drag_.Takes(list, message, wParam, lParam)) return true;
  if (message != WM_LBUTTONDOWN) return false;
  // The list box selects the pressed row first, as for any click; the
  // press then reads its circuit, also on the row already selected.
  CallWindowProcW(listBoxProcedure_, list, message, wParam, lParam);
  // The macros keep the sign of the coordinates. SelectedRow is read only after the list box has
  // handled the press, or it would name the row selected before.
  main_.press(list, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
              controls_.PressFound(SelectedRow()));
  // True tells ListProcedure that the press is done, so the list box does not get it a second
  // time.
  return true;
}

void FindCircuitsWindow::Notified(int id, int notification) {
  switch (id) {
    case IDC_FIND_TEXT:
      if (notification == EN_CHANGE)
        Apply(controls_.TypeFindText(Utf8OfWide(TextOf(Control(IDC_FIND_TEXT)))));
      return;
    case IDC_FOUND_CIRCUITS:
      // Not the selection change that the list tells when it ends the press
      // that became a drag.
      if (notification == LBN_SELCHANGE && !drag_.Ending())
        main_.apply(controls_.ClickFound(SelectedRow()));
      // No row is passed: the call works from what the model already holds.
      if (notification == LBN_DBLCLK) main_.apply(controls_.AddCurrentFile());
      return;
    case IDC_CANCEL_FIND:
      if (notification == BN_CLICKED) Apply(controls_.CancelFind());
      return;
    default:
      return;
  }
}

LRESULT FindCircuitsWindow::HeaderNotified(LPARAM notice) {
  const NMHEADERW& header = *reinterpret_cast<const NMHEADERW*>(notice);
  switch (header.hdr.code) {
    // The wide and the ANSI codes are both taken; only iItem is read, which lies at the same place
    // in either structure.
    case HDN_ITEMCLICKW:
    case HDN_ITEMCLICKA:
    // The second click of two quick ones, which the header tells as a
    // double-click: it turns the order round as any second click does.
    case HDN_ITEMDBLCLICKW:
    case HDN_ITEMDBLCLICKA:
      // The index may be -1 when no column is meant, so it is checked before it becomes a
      // FoundColumn.
      if (header.iItem >= 0 && header.iItem < kFoundColumnCount)
        Apply(controls_.SortFound(static_cast<FoundColumn>(header.iItem)));
      return 0;
    case HDN_ITEMCHANGEDW:
    case HDN_ITEMCHANGEDA:
      // A column's new width: the rows are drawn again under it.
      InvalidateRect(Control(IDC_FOUND_CIRCUITS), nullptr, TRUE);
      return 0;
    default:
      return 0;
  }
}

void FindCircuitsWindow::Apply(FindChanged changes) {
  const FindWindowModel& find = controls_.Find();
  const HWND list = Control(IDC_FOUND_CIRCUITS);
  if (Has(changes, FindChanged::kRows)) {
    // The program's refill is no click of the player: no notification.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    // The count is set before the selection below, because a row must exist to be selected.
    SendMessageW(list, LB_SETCOUNT, static_cast<WPARAM>(find.RowCount()), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
  }
  if (Has(changes, FindChanged::kRows) || Has(changes, FindChanged::kSelection))
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(find.SelectedRow()), 0);
  if (Has(changes, FindChanged::kSort)) ShowSort();
  if (Has(changes, FindChanged::kStatus)) {
    SetWindowTextW(Control(IDC_FIND_STATUS), WideOfUtf8(find.Status()).c_str());
    const HWND cancel = Control(IDC_CANCEL_FIND);
    // A button that loses its use gives the focus back to the text box.
    if (!find.Walking() && GetFocus() == cancel) SetFocus(Control(IDC_FIND_TEXT));
    // The focus has to leave first: a disabled button that kept it would take no keys.
    EnableWindow(cancel, find.Walking() ? TRUE : FALSE);
  }
}

void FindCircuitsWindow::ShowSort() {
  const FindWindowModel& find = controls_.Find();
  const HWND header = Control(IDC_FOUND_HEADER);
  // Every column is written again, not only the sorted one, which removes the arrow from the
  // column sorted before. The format is replaced as a whole, so the text and alignment flags are
  // repeated.
  for (int column = 0; column < kFoundColumnCount; ++column) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    item.fmt = HDF_STRING | HDF_LEFT;
    if (find.SortColumn() && static_cast<int>(*find.SortColumn()) == column)
      item.fmt |= find.Descending() ? HDF_SORTDOWN : HDF_SORTUP;
    SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  }
}

std::vector<std::string> FindCircuitsWindow::DrawnRow(int row) const {
  const FindWindowModel& find = controls_.Find();
  if (row < 0 || row >= find.RowCount()) return {};
  std::vector<std::string> cells;
  for (int column = 0; column < kFoundColumnCount; ++column)
    cells.push_back(find.Cell(row, static_cast<FoundColumn>(column)));
  return cells;
}

void FindCircuitsWindow::DrawRow(const DRAWITEMSTRUCT& item) const {
  if (item.CtlID != IDC_FOUND_CIRCUITS) return;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // An empty list with the focus is drawn with the item number -1, for which DrawnRow gives no
  // cells; only the background and the focus rectangle appear.
  const std::vector<std::string> cells = DrawnRow(static_cast<int>(item.itemID));
  if (!cells.empty()) {
    const HGDIOBJ before = SelectObject(item.hDC, font_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const HWND header = Control(IDC_FOUND_HEADER);
    for (int column = 0; column < kFoundColumnCount; ++column) {
      RECT place{};
      SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&place));
      // Lay gives the header and the list the same left edge and width, so the header's column
      // edges serve for the rows too and a resized column carries its cells along. A column from
      // 96 to 200 draws its text from 100 to 196, with dots where it is too long.
      RECT cell{place.left + 4, item.rcItem.top, place.right - 4, item.rcItem.bottom};
      const std::wstring text = WideOfUtf8(cells[static_cast<std::size_t>(column)]);
      DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &cell,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    SelectObject(item.hDC, before);
  }
  // Drawn last, as the fill would otherwise cover it.
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

// Without a selection the list box answers LB_ERR, which is -1, and callers pass that on to the
// model as the row.
int FindCircuitsWindow::SelectedRow() const {
  return static_cast<int>(SendMessageW(Control(IDC_FOUND_CIRCUITS), LB_GETCURSEL, 0, 0));
}

}  // namespace pitboard::winui
