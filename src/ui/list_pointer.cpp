/*
 * Filters the events of the list's viewport and passes each mouse move to the callback, in whole
 * viewport pixels.
 */
#include "ui/list_pointer.h"

#include <QListWidget>
#include <QMouseEvent>
#include <utility>

namespace pitboard::ui {

ListPointer::ListPointer(QListWidget& list, std::function<void(QPoint point)> moved)
    : QObject(&list), viewport_(list.viewport()), moved_(std::move(moved)) {
  // Moves without a button held, too.
  list.viewport()->setMouseTracking(true);
  viewport_->installEventFilter(this);
}

bool ListPointer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::MouseMove)
    moved_(static_cast<QMouseEvent*>(event)->position().toPoint());
  // The base filter returns false, so the list still gets the move itself.
  return QObject::eventFilter(watched, event);
}

}  // namespace pitboard::ui
