#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>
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

bool SystemHas(const QString& family) {
  // Read once: asking for each family resolves aliases through the system.
  static const QStringList families = QFontDatabase::families();
  return families.contains(family, Qt::CaseInsensitive);
}

QFont NearestFont(const QString& family) {
  QFont font(family);
  const Family* known = Known(family);
  if (known == nullptr) return font;
  font.setStyleHint(known->hint);
  if (SystemHas(family)) return font;
  for (const QString& nearest : known->nearest) {
    if (SystemHas(nearest)) {
      font.setFamily(nearest);
      break;
    }
  }
  return font;
}

}  // namespace

QFont LayoutFont(const QString& family, double points, bool bold) {
  // The system's families are looked up once for each family asked for.
  static QHash<QString, QFont> chosen;
  auto found = chosen.find(family);
  if (found == chosen.end()) found = chosen.insert(family, NearestFont(family));
  QFont font = *found;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace pitboard::ui
