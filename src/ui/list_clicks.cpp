#include "ui/list_clicks.h"

#include <QEvent>
#include <QListWidget>

namespace pitboard::ui {

ListClicks::ListClicks(QListWidget& list) : QObject(&list), list_(list) {
  list_.viewport()->installEventFilter(this);
  // The selection, not the current row: taking the focus makes a row
  // current without selecting it, and that is no click.
  connect(&list_, &QListWidget::itemSelectionChanged, this, [this] {
    movedSincePress_ = true;
    const QList<QListWidgetItem*> selected = list_.selectedItems();
    if (!selected.isEmpty()) emit Clicked(list_.row(selected.first()));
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
