#pragma once

#include <QObject>

class QListWidget;

namespace pitboard::ui {

// The click of a list box as the layout's events know it: once for every
// mouse click on a row, the row already selected included, and once for
// every move of the selection by the keyboard, never twice for one click
// that also moves the selection. Qt tells these apart in separate signals.
// A selection the program makes with the list's signals blocked is none.
class ListClicks final : public QObject {
  Q_OBJECT

 public:
  explicit ListClicks(QListWidget& list);

 signals:
  void Clicked(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget& list_;
  QObject* viewport_;
  // The selection moved since the last mouse press went down.
  bool movedSincePress_ = false;
};

}  // namespace pitboard::ui
