#include "ui/font_families_ahead.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

#include "ui/ahead_thread.h"

namespace pitboard::ui {

FontFamiliesAhead::FontFamiliesAhead() {
  // Without a thread to spare, the first font lists them as it would anyway.
  try {
    lister_ = StartAheadThread([] { static_cast<void>(QFontDatabase::families()); });
  } catch (const std::system_error&) {
  }
}

FontFamiliesAhead::~FontFamiliesAhead() {
  if (lister_.joinable()) lister_.join();
}

}  // namespace pitboard::ui
