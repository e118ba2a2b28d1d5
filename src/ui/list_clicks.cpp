#include "ui/list_clicks.h"

#include <QEvent>
#include <QListWidget>

namespace pitboard::ui {

ListClicks::ListClicks(QListWidget& list)
    : QObject(&list), list_(list), viewport_(list.viewport()) {
  viewport_->installEventFilter(this);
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
  // The viewport as it was at the start: the list may be half gone when
  // its viewport's last events arrive.
  if (watched == viewport_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    movedSincePress_ = false;
  return QObject::eventFilter(watched, event);
}

}  // namespace pitboard::ui
