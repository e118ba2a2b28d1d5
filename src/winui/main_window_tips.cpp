// The hover tips over List1, List2 and File1: the pointer's moves and the
// ticks of Timer1 reach the tips' rules in MainWindowControls; the tip
// window frmHelp shows what they decide.
#include "winui/main_window.h"
#include "winui/row_at_point.h"
#include "winui/wide_text.h"

namespace pitboard::winui {

void MainWindow::PointerOnList(int id, POINT point) {
  ListName list = ListName::List1;
  switch (id) {
    case IDC_LIST1:
      break;
    case IDC_LIST2:
      list = ListName::List2;
      break;
    case IDC_FILE1:
      list = ListName::File1;
      break;
    default:
      return;
  }
  const HWND control = Control(id);
  // x from the list's left edge, its border included, not its client
  // area's.
  POINT client{0, 0};
  ClientToScreen(control, &client);
  RECT frame{};
  GetWindowRect(control, &frame);
  const double xTwips = (point.x + client.x - frame.left) * twips_.PerPixelX();
  controls_.PointerOnList(list, RowAtPoint(control, point), xTwips);
}

TipWindow MainWindow::WindowUnder(POINT screen) const {
  const HWND under = WindowFromPoint(screen);
  if (under == nullptr) return TipWindow::Other;
  if (under == Control(IDC_LIST1)) return TipWindow::List1;
  if (under == Control(IDC_LIST2)) return TipWindow::List2;
  if (under == Control(IDC_FILE1)) return TipWindow::File1;
  if (frmHelp_ != nullptr && (under == frmHelp_->Handle() || IsChild(frmHelp_->Handle(), under)))
    return TipWindow::Tip;
  return TipWindow::Other;
}

void MainWindow::TickTip() {
  // While a message box or a dialog is open, or another program is active,
  // the tip stays as it is. The find window is this program's own: over it
  // the tip goes, as anywhere away from the lists.
  const HWND activeWindow = GetActiveWindow();
  const bool active =
      activeWindow == window_ || (findWindow_ != nullptr && activeWindow == findWindow_->Handle());
  POINT pointer{};
  GetCursorPos(&pointer);
  const int interval = controls_.Tips().IntervalMs();
  const TipAction action = controls_.TickTip(active, WindowUnder(pointer));
  if (action.intervalMs != interval)
    SetTimer(window_, kTimer1, static_cast<UINT>(action.intervalMs), nullptr);
  switch (action.command) {
    case TipCommand::Show:
      ShowTip(WideOfUtf8(action.text));
      break;
    case TipCommand::Hide:
      if (frmHelp_ != nullptr) frmHelp_->Hide();
      break;
    case TipCommand::Nothing:
      break;
  }
}

void MainWindow::ShowTip(const std::wstring& text) {
  if (frmHelp_ == nullptr) frmHelp_ = std::make_unique<FrmHelp>(window_, twips_);
  frmHelp_->Hide();
  frmHelp_->SetText(text);
  POINT pointer{};
  GetCursorPos(&pointer);
  const SIZE label = frmHelp_->LabelSize();
  const TipGeometry place = PlaceTip(pointer.x, pointer.y, label.cx, label.cy);
  frmHelp_->ShowAt(place.left, place.top, place.width, place.height);
}

}  // namespace pitboard::winui
