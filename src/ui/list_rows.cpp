/*
 * Sizes and paints list rows, both shifted by the row's depth times the indent.
 */
#include "ui/list_rows.h"

#include <QFontMetrics>

namespace pitboard::ui {

QSize ListRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(QFontMetrics(option.font).height());
  // Depth 2 with an indent of 8 widens the row by 16; a row without the role counts as 0.
  size.rwidth() += index.data(kLevelRole).toInt() * indentPixels_;
  return size;
}

void ListRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
  QStyleOptionViewItem indented(option);
  indented.rect.setLeft(option.rect.left() + index.data(kLevelRole).toInt() * indentPixels_);
  QStyledItemDelegate::paint(painter, indented, index);
}

}  // namespace pitboard::ui
