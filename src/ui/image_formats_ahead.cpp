#include "ui/image_formats_ahead.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <system_error>

#include "ui/ahead_thread.h"

namespace pitboard::ui {

ImageFormatsAhead::ImageFormatsAhead() {
  // Without a thread to spare, the button asks itself as it would anyway.
  try {
    asker_ = StartAheadThread([] {
      // The signature of a PNG file: Qt asks every plugin before its own
      // reader, and the plugins it loads stay loaded for the process.
      QByteArray signature("\x89PNG\r\n\x1a\n", 8);
      QBuffer file(&signature);
      file.open(QIODevice::ReadOnly);
      QImageReader reader(&file, "png");
      static_cast<void>(reader.canRead());
    });
  } catch (const std::system_error&) {
  }
}

ImageFormatsAhead::~ImageFormatsAhead() {
  if (asker_.joinable()) asker_.join();
}

}  // namespace pitboard::ui
