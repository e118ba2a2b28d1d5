/*
 * Plays a scenario's steps on a MainWindow and reads the outcome back from its controls and menus.
 * Mouse steps share one path: a row or column becomes a screen point, the pointer moves there, and
 * the button is pressed once RestOn finds the expected control under it. Commands go as messages
 * instead, after a check that a player could choose them. Open must run before the steps, since
 * they use window_ unchecked, and every delivery of messages may set quit_. A missing control or
 * row is recorded as a test failure and the scenario goes on.
 */
#include "win32_window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

// After windows.h, which the driver's header includes.
#include <commctrl.h>

#include "control_text.h"
#include "player_input.h"
#include "winui/control_ids.h"
#include "winui/main_window.h"

namespace pitboard::winuitest {
namespace {

using scenarios::Command;
using scenarios::Key;
using scenarios::ListBox;

// Drive1 is a combo box, the others list boxes, so callers that send LB_ messages to the result
// must treat kDrive1 apart.
int IdOf(ListBox list) {
  switch (list) {
    case ListBox::kList1:
      return IDC_LIST1;
    case ListBox::kList2:
      return IDC_LIST2;
    case ListBox::kFile1:
      return IDC_FILE1;
    case ListBox::kDir1:
      return IDC_DIR1;
    case ListBox::kDrive1:
      return IDC_DRIVE1;
    case ListBox::kFoundCircuits:
      return IDC_FOUND_CIRCUITS;
  }
  return 0;
}

// How long a player waits at most for a search of the demo's trackset.
constexpr DWORD kLongestSearchMs = 10000;

// The button of a command, 0 for none.
int ButtonOf(Command command) {
  if (command == Command::kInstallSet) return IDC_COMMAND3;
  if (command == Command::kExit) return IDC_COMMAND2;
  if (command == Command::kCancelFind) return IDC_CANCEL_FIND;
  return 0;
}

// The menu entry of a command, 0 for none.
int EntryOf(Command command) {
  switch (command) {
    case Command::kOpen:
      return IDM_OPEN;
    case Command::kSaveTrackList:
      return IDM_SAVE;
    case Command::kSaveTrackListAs:
      return IDM_SAVE_AS;
    case Command::kSaveTrackSet:
      return IDM_TRACKSET;
    case Command::kSaveTrackSetAs:
      return IDM_TRACKSET_AS;
    case Command::kQuitter:
      return IDM_QUIT;
    case Command::kGP2Location:
      return IDM_GP2_PATH;
    case Command::kRestoreOriginal:
      return IDM_RESTORE;
    case Command::kUndoLast:
      return IDM_UNDO;
    case Command::kFindCircuits:
      return IDM_FIND;
    default:
      return 0;
  }
}

// The key a player presses for each key of the table: "+" and "-" on the
// number pad, which type those characters on every keyboard layout.
WORD VirtualKeyOf(Key key) {
  switch (key) {
    case Key::kPlus:
      return VK_ADD;
    case Key::kMinus:
      return VK_SUBTRACT;
    case Key::kDelete:
      return VK_DELETE;
    case Key::kEnter:
      return VK_RETURN;
    case Key::kUp:
      return VK_UP;
    case Key::kFind:
      // The virtual-key code of a letter is its capital's character code.
      return 'F';  // with Ctrl
  }
  return 0;
}

// GetMenuState answers -1 for an entry that the menu does not hold, which counts here as not
// chooseable.
bool Chooseable(UINT state) { return state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0; }

// The result is in the coordinates of place: the screen's for a window rectangle, the list's own
// for an item rectangle, which callers then pass through ClientToScreen.
POINT CentreOf(const RECT& place) {
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

}  // namespace

Win32WindowDriver::Win32WindowDriver() = default;

// The window goes first, then the messages still waiting for this thread are taken out with no
// window to hand them to. Left in the queue, they would meet the next window made on the same
// thread.
Win32WindowDriver::~Win32WindowDriver() {
  window_.reset();
  DeliverMessages();
}

void Win32WindowDriver::Open(WindowServices services, std::vector<std::string> driveRoots,
                             const std::string& commandLine) {
  // As pitboard.exe starts: the window made, loaded with the command line,
  // shown as the system asks a program to show itself, and active.
  window_ = std::make_unique<winui::MainWindow>(std::move(services), std::move(driveRoots));
  window_->Load(commandLine);
  const HWND handle = window_->Handle();
  ShowWindow(handle, SW_SHOWNORMAL);
  UpdateWindow(handle);
  SetForegroundWindow(handle);
  DeliverMessages();
  // SendInput's keys go to the foreground window, so without this the later steps could type into
  // another program.
  EXPECT_EQ(GetForegroundWindow(), handle) << "the window is not the active one";
}

// Sets quit_ but never clears it, so Ended stays true once the quit message was taken. The null
// window is the case before Open and in the destructor.
void Win32WindowDriver::DeliverMessages() {
  if (DeliverWaitingMessages(window_ != nullptr ? window_->Handle() : nullptr)) quit_ = true;
}

// After a failure callers may go on with nullptr: a message sent to it returns 0, so a list then
// seems to have no rows.
HWND Win32WindowDriver::Control(int id) const {
  const HWND control = window_->Control(id);
  if (control == nullptr) ADD_FAILURE() << "the window has no control " << id;
  return control;
}

HWND Win32WindowDriver::FindControl(int id) const {
  const winui::FindCircuitsWindow* find = window_->Find();
  const HWND control = find == nullptr ? nullptr : find->Control(id);
  if (control == nullptr) ADD_FAILURE() << "the find window has no control " << id;
  return control;
}

HWND Win32WindowDriver::List(ListBox list) const {
  if (list == ListBox::kFoundCircuits) return FindControl(IdOf(list));
  return Control(IdOf(list));
}

// Has an effect although it is const: a row not wholly in view is scrolled into it. An invalid row
// records a failure and leaves point as it was.
bool Win32WindowDriver::RowPoint(HWND list, int row, POINT& point) const {
  const auto rows = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (row < 0 || row >= rows) {
    ADD_FAILURE() << "list " << GetDlgCtrlID(list) << " has no row " << row;
    return false;
  }
  RECT client{};
  GetClientRect(list, &client);
  RECT place{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&place));
  if (place.top < client.top || place.bottom > client.bottom) {
    // Scrolling moves the row, so its rectangle is read anew. The list may be unable to put the
    // row at the very top, as near its end, so the place cannot be assumed.
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&place));
  }
  point = CentreOf(place);
  ClientToScreen(list, &point);
  return true;
}

// Below the last row means half a row's height under it: with a last row from 32 to 48 the point
// lies at 48 + 8 = 56. An empty list has no row to measure, so the point is near its top.
bool Win32WindowDriver::DropPoint(int toRow, POINT& point) const {
  const HWND list = Control(IDC_LIST2);
  if (toRow != scenarios::kBelowLastRow) return RowPoint(list, toRow, point);
  RECT client{};
  GetClientRect(list, &client);
  const auto rows = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (rows == 0) {
    point = {client.right / 2, 5};
  } else {
    RECT last{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(rows - 1),
                 reinterpret_cast<LPARAM>(&last));
    point = {(last.left + last.right) / 2, last.bottom + (last.bottom - last.top) / 2};
    // The bottom edge is itself outside the client area, hence >=. A list filled by its rows, or
    // with its last row below the view, fails here.
    if (point.y >= client.bottom) {
      ADD_FAILURE() << "List2 has no room below its rows";
      return false;
    }
  }
  ClientToScreen(list, &point);
  return true;
}

void Win32WindowDriver::Play(const PlayerInput& input) {
  input.Play([this] { DeliverMessages(); });
}

bool Win32WindowDriver::RestOn(POINT point, HWND control) {
  // The qualified name reaches the free function; a plain RestOn would find this member and not
  // the one that takes a callback.
  return winuitest::RestOn(point, control, [this] { DeliverMessages(); });
}

void Win32WindowDriver::Click(ListBox list, int row) {
  const HWND control = List(list);
  POINT point{};
  if (!RowPoint(control, row, point)) return;
  Play(PlayerInput().MoveTo(point));
  // The click waits for a separate move, so that it is not played onto some other window covering
  // the row.
  if (RestOn(point, control)) Play(PlayerInput().Click());
}

void Win32WindowDriver::DoubleClick(ListBox list, int row) {
  const HWND control = List(list);
  POINT point{};
  if (!RowPoint(control, row, point)) return;
  Play(PlayerInput().MoveTo(point));
  // Both clicks are in one input with no move between them, since the system joins two presses to
  // a double-click only when they are close in time and place.
  if (RestOn(point, control)) Play(PlayerInput().Click().Click());
}

void Win32WindowDriver::ChooseDrive(int row) {
  // The player clicks the closed box, which opens its list, and then the
  // drive's row in the list.
  const HWND drives = Control(IDC_DRIVE1);
  // GetWindowRect gives screen coordinates already, so this centre needs no ClientToScreen.
  RECT box{};
  GetWindowRect(drives, &box);
  const POINT opened = CentreOf(box);
  Play(PlayerInput().MoveTo(opened));
  if (!RestOn(opened, drives)) return;
  Play(PlayerInput().Click());
  COMBOBOXINFO combo{};
  // GetComboBoxInfo fails unless cbSize is set beforehand.
  combo.cbSize = sizeof combo;
  if (!SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0) || !GetComboBoxInfo(drives, &combo)) {
    ADD_FAILURE() << "a click on Drive1 opened no drive list";
    return;
  }
  RECT place{};
  if (SendMessageW(combo.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&place)) == LB_ERR) {
    ADD_FAILURE() << "the drive list has no row " << row;
    return;
  }
  // The opened list is a window of its own, so the row's place is converted from that window, and
  // RestOn is asked for it and not for the combo box.
  POINT point = CentreOf(place);
  ClientToScreen(combo.hwndList, &point);
  Play(PlayerInput().MoveTo(opened).MoveInSteps(point, 4));
  if (RestOn(point, combo.hwndList)) Play(PlayerInput().Click());
  EXPECT_FALSE(SendMessageW(drives, CB_GETDROPPEDSTATE, 0, 0)) << "the drive list stayed open";
}

void Win32WindowDriver::Drag(ListBox from, int row, int toRow) {
  const HWND source = List(from);
  const HWND target = Control(IDC_LIST2);
  POINT pressed{};
  POINT dropped{};
  // Both ends are found before the button goes down, so a missing row ends the step with the mouse
  // untouched.
  if (!RowPoint(source, row, pressed) || !DropPoint(toRow, dropped)) return;
  Play(PlayerInput().MoveTo(pressed));
  if (!RestOn(pressed, source)) return;
  // The press on the row, three moves along it that go beyond the distance
  // at which a drag begins, then on to List2 in steps, and the release
  // there once the pointer rests over List2.
  const int threshold = std::max(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
  PlayerInput input;
  input.MoveTo(pressed).Press();
  // With a threshold of 4 each move adds 4 / 2 + 1 = 3 pixels, so the pointer is 3, 6 and then 9
  // pixels to the left of the press. Three such moves exceed any threshold.
  for (int moved = 1; moved <= 3; ++moved)
    input.MoveTo({pressed.x - moved * (threshold / 2 + 1), pressed.y});
  Play(input.MoveInSteps(dropped, 8));
  // The result is not tested, unlike before a click: the button is down and must be released in
  // either case, or it would stay pressed for the steps that follow.
  RestOn(dropped, target);
  Play(PlayerInput().Release());
}

void Win32WindowDriver::Type(ListBox list, Key key) {
  const HWND control = List(list);
  // SetFocus with nullptr would take the focus away from every control, so a missing list stops
  // here.
  if (control == nullptr) return;
  if (GetFocus() != control) SetFocus(control);
  // SetFocus can be refused, for instance by a disabled control, and the key would then go
  // elsewhere.
  if (GetFocus() != control) {
    ADD_FAILURE() << "list " << IdOf(list) << " does not take the focus";
    return;
  }
  PlayerInput input;
  if (key == Key::kFind) {
    input.KeyWith(VK_CONTROL, VirtualKeyOf(key));
  } else {
    input.Key(VirtualKeyOf(key));
  }
  Play(input);
}

// Adds to what the box holds: with "Mon" in it, typing "za" gives "Monza".
void Win32WindowDriver::TypeFindText(const std::string& text) {
  // The player clicks into the text box, at its end, and types.
  const HWND box = FindControl(IDC_FIND_TEXT);
  if (box == nullptr) return;
  RECT place{};
  GetWindowRect(box, &place);
  const POINT point = {place.right - 8, (place.top + place.bottom) / 2};
  Play(PlayerInput().MoveTo(point));
  if (!RestOn(point, box)) return;
  // The click may land inside a long text, so End moves the caret behind its last character before
  // the typing.
  Play(PlayerInput().Click().Key(VK_END).Text(text));
}

void Win32WindowDriver::SortFound(FoundColumn column) {
  const HWND header = FindControl(IDC_FOUND_HEADER);
  if (header == nullptr) return;
  RECT place{};
  // The column's number serves as the header's item index, so FoundColumn must keep the order of
  // the header's items.
  if (!SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                    reinterpret_cast<LPARAM>(&place))) {
    ADD_FAILURE() << "the find window's header has no column " << static_cast<int>(column);
    return;
  }
  POINT point = CentreOf(place);
  ClientToScreen(header, &point);
  Play(PlayerInput().MoveTo(point));
  if (RestOn(point, header)) Play(PlayerInput().Click());
}

void Win32WindowDriver::WaitForSearch() {
  const DWORD start = GetTickCount();
  // Goes on while the find window is not yet shown or its status begins with "Searching"; any
  // other status counts as the end.
  while (!FindShown() || FindStatus().rfind("Searching", 0) == 0) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
    // is 0x200, or 512 ms.
    if (GetTickCount() - start > kLongestSearchMs) {
      ADD_FAILURE() << "the search did not end: " << FindStatus();
      return;
    }
    // Sleeps until a message arrives, but 10 ms at most, so that the time limit is checked even
    // when none comes.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    DeliverMessages();
  }
}

// Returns nullptr in two ways: quietly when the menu holding the entry is disabled, and with a
// failure when no menu holds it.
HMENU Win32WindowDriver::OpenedMenuOf(int id) const {
  // The menu bar tells the window before it opens a menu, and the menu
  // before it shows it, so that the window may prepare its entries.
  const HWND handle = window_->Handle();
  const HMENU bar = GetMenu(handle);
  SendMessageW(handle, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
  for (int position = 0; position < GetMenuItemCount(bar); ++position) {
    const HMENU menu = GetSubMenu(bar, position);
    // A bar entry without a submenu, or one whose submenu lacks id, is passed over.
    if (menu == nullptr || GetMenuState(menu, id, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
    // A menu that cannot be opened shows none of its entries.
    if (!Chooseable(GetMenuState(bar, position, MF_BYPOSITION))) return nullptr;
    // The position tells the window which menu opens, and FALSE that it is not the system menu.
    // The entry's state is worth reading only after this, as the window may change it in answer.
    SendMessageW(handle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                 MAKELPARAM(position, FALSE));
    return menu;
  }
  ADD_FAILURE() << "no menu holds the entry " << id;
  return nullptr;
}

void Win32WindowDriver::Choose(Command command) {
  // A player can choose only what is enabled; anything else does nothing.
  const HWND handle = window_->Handle();
  // Tested first because the close box has neither a button nor a menu entry to look up.
  if (command == Command::kCloseWindow) {
    if (Enabled(command)) SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  } else if (const int button = ButtonOf(command)) {
    const HWND control = command == Command::kCancelFind ? FindControl(button) : Control(button);
    if (Enabled(command)) SendMessageW(control, BM_CLICK, 0, 0);
  } else if (const int entry = EntryOf(command)) {
    const HMENU menu = OpenedMenuOf(entry);
    // The state is read from the menu just opened; asking Enabled would prepare the menu a second
    // time.
    if (menu != nullptr && Chooseable(GetMenuState(menu, entry, MF_BYCOMMAND)))
      SendMessageW(handle, WM_COMMAND, MAKEWPARAM(entry, 0), 0);
  }
  // Handles what the command left in the queue, such as the quit message after an exit, so Ended
  // is up to date on return.
  DeliverMessages();
}

std::vector<std::string> Win32WindowDriver::Rows(ListBox list) const {
  const HWND control = List(list);
  if (list == ListBox::kFoundCircuits) {
    // The table holds no texts: each row's cells as the window draws them.
    std::vector<std::string> rows;
    // Without a find window the control is nullptr and the count 0, so the loop never reaches the
    // Find() pointer.
    const auto count = SendMessageW(control, LB_GETCOUNT, 0, 0);
    for (int row = 0; row < count; ++row) {
      // Cells are joined in order: "Monza" and "5" become "Monza | 5".
      std::string text;
      for (const std::string& cell : window_->Find()->DrawnRow(row))
        text += (text.empty() ? "" : " | ") + cell;
      rows.push_back(text);
    }
    return rows;
  }
  if (list != ListBox::kDrive1) return ListBoxRows(control);
  const auto count = SendMessageW(control, CB_GETCOUNT, 0, 0);
  std::vector<std::string> rows;
  // CB_GETCOUNT answers -1 on an error, which would turn into a huge unsigned count; the maximum
  // makes it 0 rows.
  for (WPARAM row = 0; row < static_cast<WPARAM>(std::max<LRESULT>(count, 0)); ++row)
    rows.push_back(RowTextOf(control, row, CB_GETLBTEXTLEN, CB_GETLBTEXT));
  return rows;
}

// No selection reads as -1, the value of both CB_ERR and LB_ERR.
int Win32WindowDriver::Selected(ListBox list) const {
  const UINT message = list == ListBox::kDrive1 ? CB_GETCURSEL : LB_GETCURSEL;
  return static_cast<int>(SendMessageW(List(list), message, 0, 0));
}

std::vector<std::string> Win32WindowDriver::Labels() const {
  std::vector<std::string> texts;
  // Relies on the eight labels having consecutive ids from IDC_LABEL1_0 on.
  for (int i = 0; i < 8; ++i) texts.push_back(window_->Label(IDC_LABEL1_0 + i).text);
  return texts;
}

std::string Win32WindowDriver::Caption() const { return TextOf(window_->Handle()); }

// Although const, asking about a menu command sends the window the messages of an opening menu.
// Asking about kCancelFind before the find window exists records a failure and gives false.
bool Win32WindowDriver::Enabled(Command command) const {
  const HWND handle = window_->Handle();
  if (command == Command::kCloseWindow) {
    // The close box is on the frame while the window has its system menu
    // and that menu's Close entry is enabled.
    const bool framed = (GetWindowLongPtrW(handle, GWL_STYLE) & WS_SYSMENU) != 0;
    return IsWindowVisible(handle) && framed &&
           Chooseable(GetMenuState(GetSystemMenu(handle, FALSE), SC_CLOSE, MF_BYCOMMAND));
  }
  if (const int button = ButtonOf(command)) {
    const HWND control = command == Command::kCancelFind ? FindControl(button) : Control(button);
    // IsWindowVisible also looks at the parents, so a button on a hidden window counts as not
    // enabled.
    return IsWindowVisible(control) && IsWindowEnabled(control);
  }
  const int entry = EntryOf(command);
  const HMENU menu = OpenedMenuOf(entry);
  return menu != nullptr && Chooseable(GetMenuState(menu, entry, MF_BYCOMMAND));
}

bool Win32WindowDriver::Shown() const {
  return window_ != nullptr && IsWindowVisible(window_->Handle());
}

bool Win32WindowDriver::Ended() const { return quit_; }

// May be asked before Open, unlike FindStatus, which needs window_. A find window that exists but
// is hidden gives false.
bool Win32WindowDriver::FindShown() const {
  const winui::FindCircuitsWindow* find = window_ == nullptr ? nullptr : window_->Find();
  return find != nullptr && IsWindowVisible(find->Handle());
}

std::string Win32WindowDriver::FindStatus() const {
  const winui::FindCircuitsWindow* find = window_->Find();
  return find == nullptr ? "<no find window>" : TextOf(find->Control(IDC_FIND_STATUS));
}

}  // namespace pitboard::winuitest
