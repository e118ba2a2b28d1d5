#pragma once

#include <QStyledItemDelegate>

namespace pitboard::ui {

// The data role of a row's depth in the folder list.
inline constexpr int kLevelRole = Qt::UserRole + 1;

// Rows as tall as their font's line, as the system's list boxes draw them,
// so that the installed set's 16 rows fit the list's height; each row
// indented by its depth (kLevelRole) where it has one.
class ListRows final : public QStyledItemDelegate {
 public:
  ListRows(int indentPixels, QObject* parent)
      : QStyledItemDelegate(parent), indentPixels_(indentPixels) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int indentPixels_;
};

}  // namespace pitboard::ui
