#include "winui/main_window.h"

#include <windowsx.h>

#include <string_view>
#include <utility>

#include "winui/main_window_frame.h"
#include "winui/wide_text.h"

namespace pitboard::winui {
namespace {

HINSTANCE ThisModule() { return GetModuleHandleW(nullptr); }

void RegisterWindowClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(ThisModule(), MainWindow::kWindowClass, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ThisModule();
  windowClass.hIcon = LoadIconW(ThisModule(), MAKEINTRESOURCEW(IDI_PITBOARD));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(IDI_PITBOARD),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = MainWindow::kWindowClass;
  RegisterClassExW(&windowClass);
}

std::string CurrentFolderText() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(length, L'\0');
  folder.resize(GetCurrentDirectoryW(length, folder.data()));
  return SystemTextOfWide(folder);
}

}  // namespace

MainWindow::MainWindow(WindowServices services, std::vector<std::string> driveRoots)
    : controls_(std::move(services), std::move(driveRoots), CurrentFolderText()),
      twips_(Twips::OfScreen()) {
  RegisterWindowClass(&MainWindow::WindowProcedure);
  menu_ = LoadMenuW(ThisModule(), MAKEINTRESOURCEW(IDR_MAIN_MENU));
  keys_ = LoadAcceleratorsW(ThisModule(), MAKEINTRESOURCEW(IDR_MAIN_ACCELERATORS));
  const SIZE size = MainWindowOuterSize(twips_);
  // The designed caption, until the Load event sets the program's.
  CreateWindowExW(0, kWindowClass, WideOfUtf8(kApplicationTitle).c_str(), kMainWindowStyle,
                  CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, menu_, ThisModule(),
                  this);
  BuildControls();
  Lay(twips_);
  ShowDrives();
}

MainWindow::~MainWindow() {
  // A walk of the find window's ends before the windows it reports to.
  controls_.CloseFind();
  findWindow_.reset();
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteFonts();
}

void MainWindow::Load(const std::string& commandLine) {
  // Centred on the screen in the window's designed size.
  RECT frame{};
  GetWindowRect(window_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(window_, WideOfUtf8(MainWindowControls::Caption()).c_str());
  Apply(controls_.Start(commandLine));
  SetTimer(window_, kTimer1, static_cast<UINT>(controls_.Tips().IntervalMs()), nullptr);
}

bool MainWindow::TakesKeys(HWND mainWindow, MSG& message) {
  wchar_t windowClass[32] = {};
  GetClassNameW(mainWindow, windowClass, 32);
  auto* self = std::wstring_view(windowClass) == kWindowClass
                   ? reinterpret_cast<MainWindow*>(GetWindowLongPtrW(mainWindow, GWLP_USERDATA))
                   : nullptr;
  if (self == nullptr) return IsDialogMessageW(mainWindow, &message) != FALSE;
  if (self->keys_ != nullptr && !self->Ended() &&
      TranslateAcceleratorW(mainWindow, self->keys_, &message))
    return true;
  if (self->findWindow_ != nullptr && IsDialogMessageW(self->findWindow_->Handle(), &message))
    return true;
  return IsDialogMessageW(mainWindow, &message) != FALSE;
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Message(message, wParam, lParam);
}

LRESULT MainWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Nothing of the program runs once the exit flow has ended it. A menu
      // entry comes without a control.
      if (Ended()) return 0;
      if (lParam == 0) {
        Chosen(LOWORD(wParam));
      } else {
        Notified(LOWORD(wParam), HIWORD(wParam));
      }
      return 0;
    case WM_CLOSE:
      if (!Ended()) Exit();
      return 0;
    case WM_TIMER:
      if (wParam == kTimer1 && !Ended()) TickTip();
      return 0;
    case WM_GETFONT:
      // The window's own font; its controls each have theirs.
      return reinterpret_cast<LRESULT>(windowFont_);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(window_, &paint);
      PaintLabels(context);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      // The client area drawn into a device context of the caller's.
      const auto context = reinterpret_cast<HDC>(wParam);
      if ((lParam & PRF_ERASEBKGND) != 0) {
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(context, &client, GetSysColorBrush(COLOR_BTNFACE));
      }
      PaintLabels(context);
      return 0;
    }
    case WM_MEASUREITEM:
      MeasureFolderRow(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawFolderRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      // The control that had the focus gets it back when the window is
      // active again, the installed set at first.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focused_ = GetFocus();
      } else if (HIWORD(wParam) == 0) {  // not minimised
        SetFocus(focused_ != nullptr && IsChild(window_, focused_) ? focused_ : Control(IDC_LIST1));
      }
      return 0;
    case WM_DPICHANGED:
      DpiChanged(Twips(LOWORD(wParam), HIWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::Subclass(HWND list) {
  SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The lists are of one class: one procedure of the list box for all.
  listBoxProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::ListProcedure)));
}

LRESULT MainWindow::ListBox(HWND list, UINT message, WPARAM wParam, LPARAM lParam) const {
  return CallWindowProcW(listBoxProcedure_, list, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(list, GWLP_USERDATA));
  if (message == WM_GETDLGCODE && lParam != 0) {
    // Enter opens a folder row rather than pressing a default button.
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    if (GetDlgCtrlID(list) == IDC_DIR1 && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
      return window->ListBox(list, message, wParam, lParam) | DLGC_WANTMESSAGE;
    // While a circuit is dragged, Escape ends the drag rather than reaching
    // the window's dialog keys.
    if (window->drag_->Dragging())
      return window->ListBox(list, message, wParam, lParam) | DLGC_WANTALLKEYS;
  }
  if (message == WM_NCDESTROY) {
    // The list box's own procedure back for the list's last message.
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(window->listBoxProcedure_));
    SetWindowLongPtrW(list, GWLP_USERDATA, 0);
  }
  if (!window->Ended() && window->ListMessage(list, message, wParam, lParam)) return 0;
  // The list's own handling of keys and the mouse follows.
  return window->ListBox(list, message, wParam, lParam);
}

bool MainWindow::ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  const int id = GetDlgCtrlID(list);
  // The moves of a press that may become a drag, and the drag itself.
  if (drag_->Takes(list, message, wParam, lParam)) return true;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (id != IDC_LIST1 && id != IDC_FILE1) return false;
      // The list box selects the pressed row first, as for any click.
      ListBox(list, message, wParam, lParam);
      Press(id, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return true;
    case WM_MOUSEMOVE:
      // Whatever the buttons.
      PointerOnList(id, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return false;
    case WM_CHAR:
      // "+" and "-" on the New Set, as typed characters.
      if (id == IDC_LIST2 && wParam < 0x80) Apply(controls_.KeyOnNewSet(static_cast<char>(wParam)));
      return false;
    case WM_KEYDOWN:
      if (id == IDC_LIST2 && wParam == VK_DELETE) Apply(controls_.RemoveSelected());
      if (id == IDC_DIR1 && wParam == VK_RETURN) Apply(controls_.OpenFolderRow(SelectedRow(id)));
      return false;
    default:
      return false;
  }
}

void MainWindow::Notified(int id, int notification) {
  // A list's click is its selection change, sent for every click of the
  // mouse on a row and every move of the selection by the keyboard; but not
  // the one a source list tells when it ends the press that became a drag.
  if (notification == LBN_SELCHANGE && drag_->Ending()) return;
  switch (id) {
    case IDC_LIST1:
      if (notification == LBN_SELCHANGE) Apply(controls_.ClickInstalled(SelectedRow(id)));
      if (notification == LBN_DBLCLK) Apply(controls_.AddCurrentFile());
      return;
    case IDC_FILE1:
      if (notification == LBN_SELCHANGE) Apply(controls_.ClickFile(SelectedRow(id)));
      if (notification == LBN_DBLCLK) Apply(controls_.AddCurrentFile());
      return;
    case IDC_LIST2:
      if (notification == LBN_SELCHANGE) Apply(controls_.ClickNewSet(SelectedRow(id)));
      if (notification == LBN_DBLCLK) Apply(controls_.RemoveSelected());
      return;
    case IDC_DIR1:
      if (notification == LBN_DBLCLK) Apply(controls_.OpenFolderRow(SelectedRow(id)));
      return;
    case IDC_DRIVE1: {
      // The player's choice: a drive taken from the open list (CBN_SELENDOK,
      // then CBN_SELCHANGE once the list has closed, which tells the same
      // pick again), or moved to with the keys while the list is shut
      // (CBN_SELCHANGE alone).
      const bool open = SendMessageW(Control(id), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
      const int drive = static_cast<int>(SendMessageW(Control(id), CB_GETCURSEL, 0, 0));
      if (notification == CBN_SELENDOK ||
          (notification == CBN_SELCHANGE && !open && drive != controls_.SelectedDrive()))
        Apply(controls_.ChooseDrive(drive));
      return;
    }
    case IDC_COMMAND3:
      if (notification == BN_CLICKED) Apply(controls_.InstallNewSet());
      return;
    case IDC_COMMAND2:
      if (notification == BN_CLICKED) Exit();
      return;
    default:
      return;
  }
}

void MainWindow::Chosen(int id) {
  switch (id) {
    case IDM_OPEN:
      Apply(controls_.Open());
      break;
    case IDM_SAVE:
      controls_.SaveTrackList();
      break;
    case IDM_SAVE_AS:
      controls_.SaveTrackListAs();
      break;
    case IDM_TRACKSET:
      controls_.SaveTrackSet();
      break;
    case IDM_TRACKSET_AS:
      controls_.SaveTrackSetAs();
      break;
    case IDM_QUIT:
      Exit();
      break;
    case IDM_GP2_PATH:
      Apply(controls_.ChooseGameLocation());
      break;
    case IDM_RESTORE:
      Apply(controls_.RestoreOriginalSeason());
      break;
    case IDM_UNDO:
      Apply(controls_.UndoLastInstallation());
      break;
    case IDM_FIND:
      OpenFindWindow();
      break;
    default:
      break;
  }
}

void MainWindow::Exit() {
  // Yes, and the installation was refused: the window stays with the
  // player's New Set.
  if (!controls_.Exit()) return;
  // Every window of the program goes, the tip too, and its timer stops.
  KillTimer(window_, kTimer1);
  if (frmHelp_ != nullptr) frmHelp_->Hide();
  controls_.CloseFind();
  if (findWindow_ != nullptr) ShowWindow(findWindow_->Handle(), SW_HIDE);
  ShowWindow(window_, SW_HIDE);
  // The program's message loop ends on the quit message: an exit by a
  // message sent to the window (another program's click on Exit, the
  // system closing it) is handled inside GetMessage, which returns only
  // for a message posted after it.
  PostQuitMessage(0);
}

void MainWindow::OpenFindWindow() {
  if (findWindow_ == nullptr) {
    findWindow_ = std::make_unique<FindCircuitsWindow>(
        controls_,
        FindCircuitsWindow::MainWindowParts{
            [this](Changed changes) { Apply(changes); },
            [this](HWND list, POINT point, const std::optional<std::string>& text) {
              Carry(list, point, text);
            }},
        window_, sansSerif_, *drag_);
  }
  // Circuits are dragged from it to the New Set, which it leaves in view.
  RECT newSet{};
  GetWindowRect(Control(IDC_LIST2), &newSet);
  findWindow_->Open(newSet);
}

void MainWindow::Apply(Changed changes) {
  if (Has(changes, Changed::kInstalledSet)) FillList(IDC_LIST1, controls_.InstalledRowTexts());
  if (Has(changes, Changed::kNewSet)) FillList(IDC_LIST2, controls_.NewSetRowTexts());
  if (Has(changes, Changed::kNewSet) || Has(changes, Changed::kSelection))
    SendMessageW(Control(IDC_LIST2), LB_SETCURSEL, controls_.SelectedNewSetRow(), 0);
  if (Has(changes, Changed::kLabels)) ShowLabels();
  if (Has(changes, Changed::kBrowserFolder)) ShowFolder();
}

void MainWindow::ShowDrives() {
  const HWND drives = Control(IDC_DRIVE1);
  SendMessageW(drives, CB_RESETCONTENT, 0, 0);
  for (const std::string& text : controls_.DriveTexts())
    SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(text).c_str()));
  SendMessageW(drives, CB_SETCURSEL, controls_.SelectedDrive(), 0);
}

void MainWindow::ShowFolder() {
  const std::vector<ShownFolderRow> rows = controls_.ShownFolderRows();
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const ShownFolderRow& row : rows) texts.push_back(row.text);
  FillList(IDC_DIR1, texts);
  const HWND folders = Control(IDC_DIR1);
  // Each row's depth and whether it is open, for drawing it.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LPARAM data = rows[i].level * 2 + (rows[i].open ? 1 : 0);
    SendMessageW(folders, LB_SETITEMDATA, i, data);
  }
  SendMessageW(folders, LB_SETCURSEL, controls_.CurrentFolderRow(), 0);
  FillList(IDC_FILE1, controls_.FileRowTexts());
}

void MainWindow::FillList(int id, const std::vector<std::string>& texts) {
  // Filled with no selection and no notification: the program's filling is
  // no click of the player.
  const HWND list = Control(id);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& text : texts)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOfUtf8(text).c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int MainWindow::SelectedRow(int id) const {
  return static_cast<int>(SendMessageW(Control(id), LB_GETCURSEL, 0, 0));
}

}  // namespace pitboard::winui
