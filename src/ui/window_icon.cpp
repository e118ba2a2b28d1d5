#include "ui/window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pitboard::ui {
namespace {

// Drawn on a 64 by 64 grid, scaled to size: a black board with a white
// rim on a grey pole, a chequered top strip, and a yellow "1", drawn as
// shapes so that no font is loaded for it.
QPixmap Board(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);

  painter.fillRect(QRectF(28, 44, 8, 20), QColor(0x70, 0x70, 0x70));  // the pole
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(QColor(0x10, 0x10, 0x10));
  painter.drawRoundedRect(QRectF(4, 4, 56, 42), 5, 5);

  // A strip of chequers along the top of the board.
  painter.setPen(Qt::NoPen);
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 2; ++row) {
      painter.setBrush((column + row) % 2 == 0 ? Qt::white : Qt::black);
      painter.drawRect(QRectF(8 + column * 6, 8 + row * 4, 6, 4));
    }
  }

  // "P1": the P as a stem and a bowl, the 1 as a stem with a flag.
  painter.setPen(QPen(QColor(0xFF, 0xD2, 0x00), 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  QPainterPath p;
  p.moveTo(18, 41);
  p.lineTo(18, 20);
  p.lineTo(27, 20);
  p.arcTo(QRectF(21, 20, 12, 11), 90, -180);
  p.lineTo(18, 31);
  painter.drawPath(p);
  QPainterPath one;
  one.moveTo(36, 25);
  one.lineTo(42, 20);
  one.lineTo(42, 41);
  painter.drawPath(one);
  return pixmap;
}

// A manila folder on a 16 by 16 grid: its tab and back, and its front,
// tilted open or lying shut.
QPixmap Folder(int size, bool open) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  painter.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 0.8));
  painter.setBrush(QColor(0xE8, 0xC0, 0x40));
  QPainterPath back;
  back.moveTo(1, 3.5);
  back.lineTo(6, 3.5);
  back.lineTo(7.5, 5);
  back.lineTo(14.5, 5);
  back.lineTo(14.5, 13.5);
  back.lineTo(1, 13.5);
  back.closeSubpath();
  painter.drawPath(back);
  painter.setBrush(QColor(0xF8, 0xDC, 0x70));
  if (open) {
    painter.drawPolygon(QPolygonF({{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1, 13.5}}));
  } else {
    painter.drawRect(QRectF(1, 6.5, 13.5, 7));
  }
  return pixmap;
}

}  // namespace

QIcon FolderIcon(bool open) {
  QIcon icon;
  for (const int size : {12, 16, 24}) icon.addPixmap(Folder(size, open));
  return icon;
}

QIcon PitboardIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addPixmap(Board(size));
  return icon;
}

QPixmap PitboardIconPixmap(int size) { return Board(size); }

}  // namespace pitboard::ui
