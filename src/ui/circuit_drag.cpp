/*
 * Two event filters let plain item views send and take circuit drags without subclassing them. A
 * press on the source's viewport stores the text its callback returns, and a later move turns that
 * text into a drag whose data also names this process. The target checks that data on enter, on
 * move and again on drop, then hands the drop point to its own callback. The stored text is the
 * source's only sign that a drag may begin.
 */
#include "ui/circuit_drag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace pitboard::ui {
namespace {

QByteArray ThisProcess() { return QByteArray::number(QCoreApplication::applicationPid()); }

}  // namespace

std::unique_ptr<QMimeData> CircuitMimeData(const QString& rowText) {
  auto data = std::make_unique<QMimeData>();
  data->setData(QLatin1String(kCircuitMimeType), rowText.toUtf8());
  data->setData(QLatin1String(kOriginMimeType), ThisProcess());
  return data;
}

bool IsOwnCircuitDrag(const QMimeData* data) {
  // Without an origin entry data() gives empty bytes, which equal no process id, so such a drag is
  // refused.
  return data != nullptr && data->hasFormat(QLatin1String(kCircuitMimeType)) &&
         data->data(QLatin1String(kOriginMimeType)) == ThisProcess();
}

QPixmap DragOutline(QSize size, qreal devicePixelRatio) {
  // The pixmap is in device pixels, the painting below in the window's: 200 by 16 at ratio 1.5
  // makes 300 by 24 pixels, still drawn on as 200 by 16.
  QPixmap outline(size * devicePixelRatio);
  outline.setDevicePixelRatio(devicePixelRatio);
  outline.fill(Qt::transparent);
  QPainter painter(&outline);
  // Two pixels wide, so that it shows over the lists' rows.
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The pen straddles the line, so the frame is inset by 1: at width 200 it runs from 1 to 199 and
  // inks 0 to 2 and 198 to 200, with nothing cut off.
  painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
  return outline;
}

CircuitDragSource::CircuitDragSource(QAbstractItemView& list,
                                     std::function<std::optional<QString>(int row)> press,
                                     QSize outline)
    : QObject(&list),
      list_(list),
      viewport_(list.viewport()),
      press_(std::move(press)),
      outline_(outline) {
  viewport_->installEventFilter(this);
}

int CircuitDragSource::PressedRow(QPoint point) const {
  // Below the last row a press leaves the selection where it was.
  const QModelIndex under = list_.indexAt(point);
  if (under.isValid()) return under.row();
  const QModelIndexList selected = list_.selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

bool CircuitDragSource::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The filter runs before the list handles the press, so PressedRow still sees the old
      // selection.
      pressedText_ = press_(PressedRow(point));
      pressedAt_ = point;
      break;  // the list selects the pressed row as for any click
    }
    case QEvent::MouseMove: {
      if (!pressedText_) break;
      const auto* move = static_cast<QMouseEvent*>(event);
      // No button is held, so the release never came here; without this reset mere hovering could
      // start a drag.
      if (move->buttons() == Qt::NoButton) {
        pressedText_.reset();
        break;
      }
      // The pressed row stays selected while the drag may still begin.
      if ((move->position().toPoint() - pressedAt_).manhattanLength() >=
          QApplication::startDragDistance()) {
        // Emptied before the drag runs its own event loop, so that one press starts one drag at
        // most. With a drag distance of 10, a move of 6 across and 4 down is enough.
        StartDrag(*std::exchange(pressedText_, std::nullopt));
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      pressedText_.reset();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void CircuitDragSource::StartDrag(const QString& rowText) {
  auto* drag = new QDrag(&list_);
  // The drag takes ownership of the data, hence release().
  drag->setMimeData(CircuitMimeData(rowText).release());
  drag->setPixmap(DragOutline(outline_, list_.devicePixelRatioF()));
  drag->setHotSpot(QPoint(0, 0));
  // Qt deletes the drag once it has ended; a drop anywhere but on the New
  // Set is refused and does nothing.
  drag->exec(Qt::CopyAction);
}

CircuitDropTarget::CircuitDropTarget(QListWidget& list, std::function<void(QPoint point)> dropped)
    : QObject(&list), viewport_(list.viewport()), dropped_(std::move(dropped)) {
  // Qt sends drag events only to a widget that accepts drops, and here that is the viewport.
  list.viewport()->setAcceptDrops(true);
  viewport_->installEventFilter(this);
}

bool CircuitDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (IsOwnCircuitDrag(drag->mimeData())) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      // True keeps the event from the list, whose own drag handling could change the answer.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!IsOwnCircuitDrag(drop->mimeData())) {
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      dropped_(drop->position().toPoint());
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace pitboard::ui
