#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QListWidget;

namespace pitboard::ui {

// Tells every move of the pointer over a list's rows, whatever the mouse
// buttons, with the point in the list's viewport, where its rows are. It
// takes nothing away from the list.
class ListPointer final : public QObject {
 public:
  ListPointer(QListWidget& list, std::function<void(QPoint point)> moved);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* viewport_;
  std::function<void(QPoint point)> moved_;
};

}  // namespace pitboard::ui
