#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QListWidget;
class QMimeData;
class QPixmap;

namespace pitboard::ui {

// A circuit dragged from List1 or File1 onto List2. The drag carries the
// circuit's row text under Pitboard's own type and the id of the process
// it comes from: only a drag of this very program is taken, since the drop
// adds this program's current circuit. It offers no plain text, so that
// another program has nothing to take from it either.
inline constexpr const char* kCircuitMimeType = "application/x-pitboard-circuit";
inline constexpr const char* kOriginMimeType = "application/x-pitboard-origin";

std::unique_ptr<QMimeData> CircuitMimeData(const QString& rowText);
bool IsOwnCircuitDrag(const QMimeData* data);

// The outline that follows the pointer while a circuit is dragged: a frame
// of size (in the window's pixels), open inside.
QPixmap DragOutline(QSize size, qreal devicePixelRatio);

// Makes a list or a table a drag source. A press on it asks press for the text
// to drag, with the row the press selects (the row under the pointer, else
// the row already selected, else -1); nothing means no drag. Once the
// pointer moves past the system's drag distance with a button held, the
// drag starts with the outline, its top-left corner at the pointer. A press
// and release without moving stays a plain click of the list.
class CircuitDragSource final : public QObject {
 public:
  CircuitDragSource(QAbstractItemView& list, std::function<std::optional<QString>(int row)> press,
                    QSize outline);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int PressedRow(QPoint point) const;
  void StartDrag(const QString& rowText);

  QAbstractItemView& list_;
  QObject* viewport_;
  std::function<std::optional<QString>(int row)> press_;
  QSize outline_;
  // The text of the press that may become a drag, and where it went down.
  std::optional<QString> pressedText_;
  QPoint pressedAt_;
};

// Makes a list the target of circuit drags: it takes only this program's
// own (IsOwnCircuitDrag) and hands dropped the drop point in the list's
// viewport, where its rows are.
class CircuitDropTarget final : public QObject {
 public:
  CircuitDropTarget(QListWidget& list, std::function<void(QPoint point)> dropped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* viewport_;
  std::function<void(QPoint point)> dropped_;
};

}  // namespace pitboard::ui
