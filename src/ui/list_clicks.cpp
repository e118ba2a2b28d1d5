#include "ui/list_clicks.h"

#include <QEvent>
#include <QListWidget>

namespace pitboard::ui {

ListClicks::ListClicks(QListWidget& list) : QObject(&list), list_(list) {
  list_.viewport()->installEventFilter(this);
  connect(&list_, &QListWidget::currentRowChanged, this, [this](int row) {
    movedSincePress_ = true;
    if (row >= 0) emit Clicked(row);
  });
  connect(&list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A click that moved the selection was told when it moved.
    if (!movedSincePress_) emit Clicked(list_.row(item));
    movedSincePress_ = false;
  });
}

bool ListClicks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_.viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    movedSincePress_ = false;
  return QObject::eventFilter(watched, event);
}

}  // namespace pitboard::ui
