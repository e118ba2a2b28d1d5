// The hover tips over List1, List2 and File1: the pointer's moves and the
// ticks of Timer1 reach the tips' rules; the tip window frmHelp shows what
// they decide.
#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QTimer>

#include "ui/find_circuits_window.h"
#include "ui/form1.h"
#include "ui/frm_help.h"
#include "ui/twips.h"

namespace pitboard::ui {

QListWidget& Form1::ListOf(ListName list) const {
  switch (list) {
    case ListName::List1:
      return *list1_;
    case ListName::List2:
      return *list2_;
    case ListName::File1:
      break;
  }
  return *file1_;
}

void Form1::PointerOnList(ListName list, QPoint point) {
  QListWidget& widget = ListOf(list);
  const QModelIndex index = widget.indexAt(point);
  // x from the list's left edge, not its viewport's.
  const double xTwips = widget.viewport()->mapTo(&widget, point).x() * Twips(*this).PerPixelX();
  controls_.PointerOnList(list, index.isValid() ? index.row() : -1, xTwips);
}

TipWindow Form1::WindowUnder(QPoint screenPoint) const {
  const QWidget* under = QApplication::widgetAt(screenPoint);
  if (under == nullptr) return TipWindow::Other;
  // A list's viewport and scroll bar are parts of the list.
  const auto within = [under](const QWidget* window) {
    return window != nullptr && (window == under || window->isAncestorOf(under));
  };
  if (within(list1_)) return TipWindow::List1;
  if (within(list2_)) return TipWindow::List2;
  if (within(file1_)) return TipWindow::File1;
  if (within(frmHelp_)) return TipWindow::Tip;
  return TipWindow::Other;
}

void Form1::TickTip() {
  // While a message box or a dialog is open, or another program is active,
  // the tip stays as it is. The find window is this program's own: over it
  // the tip goes, as anywhere away from the lists.
  const QWidget* activeWindow = QApplication::activeWindow();
  const bool active = activeWindow == this || (activeWindow != nullptr && activeWindow == frmFind_);
  const TipAction action = controls_.TickTip(active, WindowUnder(QCursor::pos()));
  if (timer1_->interval() != action.intervalMs) timer1_->setInterval(action.intervalMs);
  switch (action.command) {
    case TipCommand::Show:
      ShowTip(QString::fromStdString(action.text));
      break;
    case TipCommand::Hide:
      if (frmHelp_ != nullptr) frmHelp_->hide();
      break;
    case TipCommand::Nothing:
      break;
  }
}

void Form1::ShowTip(const QString& text) {
  if (frmHelp_ == nullptr) frmHelp_ = new FrmHelp(this);
  frmHelp_->hide();
  frmHelp_->SetText(text);
  const QPoint pointer = QCursor::pos();
  const QSize label = frmHelp_->LabelSize();
  const TipGeometry place = PlaceTip(pointer.x(), pointer.y(), label.width(), label.height());
  frmHelp_->setGeometry(place.left, place.top, place.width, place.height);
  // Shown without being activated, then on top of every window.
  frmHelp_->show();
  frmHelp_->raise();
}

}  // namespace pitboard::ui
