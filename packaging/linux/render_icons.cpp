// Draws Pitboard's icon, as the window draws it, into PNG files of the
// hicolor icon theme: OUTPUT/<size>x<size>/apps/pitboard.png for each size.
// Usage: render_icons OUTPUT SIZE...   (run with QT_QPA_PLATFORM=offscreen)

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "ui/window_icon.h"

int main(int argc, char** argv) {
  // Pixmaps need the application, which takes its own options out of argv.
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: render_icons OUTPUT SIZE...\n");
    return 2;
  }
  for (qsizetype i = 2; i < arguments.size(); ++i) {
    bool isNumber = false;
    const int size = arguments[i].toInt(&isNumber);
    if (!isNumber || size <= 0) {
      std::fprintf(stderr, "render_icons: not a size: %s\n", qPrintable(arguments[i]));
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
    if (!QDir().mkpath(folder) ||
        !pitboard::ui::PitboardIconPixmap(size).save(folder + "/pitboard.png", "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s/pitboard.png\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
