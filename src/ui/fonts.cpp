#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace pitboard::ui {
namespace {

struct Family {
  const char* name;
  // Faces of the same metrics or look, nearest first: Liberation Sans and
  // Arimo are made to Arial's widths, which MS Sans Serif shares closely.
  QStringList nearest;
  QFont::StyleHint hint;
};

const Family* Known(const QString& family) {
  static const Family kFamilies[] = {
      {"MS Sans Serif",
       {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"},
       QFont::SansSerif},
      {"Arial", {"Liberation Sans", "Arimo", "Helvetica"}, QFont::SansSerif},
      {"Fixedsys",
       {"Liberation Mono", "Cousine", "DejaVu Sans Mono", "Courier New"},
       QFont::Monospace},
  };
  for (const Family& known : kFamilies) {
    if (family.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) return &known;
  }
  return nullptr;
}

}  // namespace

QFont LayoutFont(const QString& family, double points, bool bold) {
  QFont font(family);
  const Family* known = Known(family);
  if (known != nullptr) {
    font.setStyleHint(known->hint);
    if (!QFontDatabase::hasFamily(family)) {
      for (const QString& nearest : known->nearest) {
        if (QFontDatabase::hasFamily(nearest)) {
          font.setFamily(nearest);
          break;
        }
      }
    }
  }
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace pitboard::ui
