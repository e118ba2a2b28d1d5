/*
 * Qt stacks override cursors, so busy_ lets repeated calls push one at most, and the destructor
 * pops it if still set.
 */
#include "ui/qt_busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace pitboard::ui {

QtBusyPointer::~QtBusyPointer() { SetBusy(false); }

void QtBusyPointer::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace pitboard::ui
