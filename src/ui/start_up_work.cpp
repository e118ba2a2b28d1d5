#include "ui/start_up_work.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QImageReader>
#include <QStringList>

#ifdef PITBOARD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef PITBOARD_SESSION_BUS
#include <QDBusConnection>
#endif

namespace pitboard::ui {

#ifdef PITBOARD_FONTCONFIG
void ReadFontConfiguration() { FcInit(); }
#endif

#ifdef PITBOARD_SESSION_BUS
void ConnectSessionBus() { static_cast<void>(QDBusConnection::sessionBus()); }
#endif

void ListFontFamilies() { static_cast<void>(QFontDatabase::families()); }

void LoadImageFormats() {
  // The signature of a PNG file: Qt asks every plugin before its own
  // reader, and the plugins it loads stay loaded for the process.
  QByteArray signature("\x89PNG\r\n\x1a\n", 8);
  QBuffer file(&signature);
  file.open(QIODevice::ReadOnly);
  QImageReader reader(&file, "png");
  static_cast<void>(reader.canRead());
}

}  // namespace pitboard::ui
