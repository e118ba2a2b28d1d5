// The layout of the main window: every control at its place and size in
// twips, with its caption, font and id.
#include "winui/main_window.h"
// After windows.h, which main_window.h includes and it builds on.
#include <commctrl.h>

#include "winui/main_window_frame.h"

namespace pitboard::winui {
namespace {

// The controls' places; the labels and the frame, which the window draws
// itself, have theirs in main_window_labels.cpp.
constexpr LayoutPlace kPlaces[] = {
    {IDC_LIST1, 0, 240, 2175, 3180},
    {IDC_LIST2, 2280, 240, 2175, 3180},
    {IDC_DRIVE1, 4560, 240, 2535, 315},
    {IDC_DIR1, 4560, 600, 2535, 1830},
    {IDC_FILE1, 4560, 2520, 2535, 3375},
    {IDC_TXTITEM, 4800, 5880, 2055, 285},
    {IDC_COMMAND3, 4560, 6000, 1215, 255, LayoutFont::Button},
    {IDC_COMMAND2, 5880, 6000, 1215, 255, LayoutFont::Button},
};

// Every child, clipped by a control above it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// The place of the control id, or nothing for one that has none.
const LayoutPlace* PlaceOf(int id) {
  for (const LayoutPlace& place : kPlaces) {
    if (place.id == id) return &place;
  }
  return nullptr;
}

// The control's rectangle in its parent's client area.
RECT RectangleOf(HWND control) {
  RECT rectangle{};
  GetWindowRect(control, &rectangle);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rectangle), 2);
  return rectangle;
}

}  // namespace

HWND MainWindow::AddControl(int id, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                            DWORD extendedStyle) {
  // Made at its place, where Lay then need not move it: under Wine each
  // move of a control costs as much as drawing it.
  const LayoutPlace* place = PlaceOf(id);
  const RECT at = place == nullptr ? RECT{} : RectangleOf(*place, twips_);
  return CreateWindowExW(extendedStyle, windowClass, text, style, at.left, at.top,
                         at.right - at.left, at.bottom - at.top, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void MainWindow::BuildControls() {
  // The fonts come with the places, from Lay, which follows.
  AddControl(IDC_LIST1, WC_LISTBOXW, L"", kList, WS_EX_CLIENTEDGE);
  AddControl(IDC_LIST2, WC_LISTBOXW, L"", kList, WS_EX_CLIENTEDGE);
  AddControl(IDC_DRIVE1, WC_COMBOBOXW, L"",
             kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS);
  AddControl(IDC_DIR1, WC_LISTBOXW, L"", kList | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
             WS_EX_CLIENTEDGE);
  AddControl(IDC_FILE1, WC_LISTBOXW, L"", kList, WS_EX_CLIENTEDGE);
  AddControl(IDC_COMMAND3, WC_BUTTONW, L"&Install Set", kChild | WS_TABSTOP | BS_PUSHBUTTON);
  AddControl(IDC_COMMAND2, WC_BUTTONW, L"&Exit", kChild | WS_TABSTOP | BS_PUSHBUTTON);

  // The lists' keys, and the place of their presses and the pointer's
  // moves, which may become a drag onto List2.
  drag_ = std::make_unique<CircuitDrag>(
      window_, Control(IDC_LIST2),
      [this](HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
        return ListBox(list, message, wParam, lParam);
      },
      [this](POINT point) { DropOnNewSet(point); });
  for (const int list : {IDC_LIST1, IDC_LIST2, IDC_DIR1, IDC_FILE1}) Subclass(Control(list));
}

HWND MainWindow::TextItem() {
  if (const HWND item = Control(IDC_TXTITEM)) return item;
  // Carries the text of a dragged circuit; never shown, and made at the
  // first press, which is the first to need it.
  const HWND item =
      AddControl(IDC_TXTITEM, WC_EDITW, L"", (kChild & ~WS_VISIBLE) | WS_BORDER | ES_AUTOHSCROLL);
  SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(sansSerif_), FALSE);
  return item;
}

void MainWindow::MakeFonts(const Twips& twips) {
  windowFont_ = MakeFont(twips, L"Fixedsys", 9);
  sansSerif_ = MakeFont(twips, L"MS Sans Serif", 8.25);
  countryFont_ = MakeFont(twips, L"MS Sans Serif", 9.75);
  buttonFont_ = MakeFont(twips, L"Arial", 9.75, true);
}

HFONT MainWindow::FontOf(LayoutFont font) const {
  switch (font) {
    case LayoutFont::Button:
      return buttonFont_;
    case LayoutFont::Country:
      return countryFont_;
    case LayoutFont::SansSerif:
      break;
  }
  return sansSerif_;
}

void MainWindow::DeleteFonts() {
  for (HFONT* font : {&windowFont_, &sansSerif_, &countryFont_, &buttonFont_}) {
    if (*font != nullptr) DeleteObject(*font);
    *font = nullptr;
  }
}

void MainWindow::Lay(const Twips& twips) {
  // The fonts of the controls change before the old ones are deleted.
  const HFONT old[] = {windowFont_, sansSerif_, countryFont_, buttonFont_};
  MakeFonts(twips);
  for (const LayoutPlace& place : kPlaces) {
    const HWND control = Control(place.id);
    if (control == nullptr) continue;  // txtItem before the first press
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(place.font)), FALSE);
    const RECT at = RectangleOf(place, twips);
    const RECT now = RectangleOf(control);
    if (!EqualRect(&at, &now))
      SetWindowPos(control, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The drive list's closed box as high as its place; the rows of its open
  // list as high as the font's.
  const HWND drives = Control(IDC_DRIVE1);
  RECT box{};
  GetWindowRect(drives, &box);
  const int field = static_cast<int>(SendMessageW(drives, CB_GETITEMHEIGHT, -1, 0));
  SendMessageW(drives, CB_SETITEMHEIGHT, -1, field + twips.Y(315) - (box.bottom - box.top));
  SendMessageW(drives, CB_SETMINVISIBLE, 8, 0);
  // Dir1's rows are drawn by the window, as high as a list's rows.
  MEASUREITEMSTRUCT row{};
  MeasureFolderRow(row);
  SendMessageW(Control(IDC_DIR1), LB_SETITEMHEIGHT, 0, row.itemHeight);
  for (const HFONT font : old) {
    if (font != nullptr) DeleteObject(font);
  }
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::DpiChanged(const Twips& twips, const RECT& suggested) {
  twips_ = twips;
  // The tip is made anew, in the new pixels' font, when next shown.
  frmHelp_.reset();
  Lay(twips_);
  const SIZE size = MainWindowOuterSize(twips_);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace pitboard::winui
