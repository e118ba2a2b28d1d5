#include "ui/font_set_up.h"

#include <system_error>

#ifdef PITBOARD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "ui/ahead_thread.h"

namespace pitboard::ui {

FontSetUpAhead::FontSetUpAhead() {
#ifdef PITBOARD_FONTCONFIG
  // Without a thread to spare, Qt reads them itself as it would anyway.
  try {
    reader_ = StartAheadThread([] {
      // The same call that starts Qt's font database; fontconfig keeps what
      // it read for the process, and Qt's call then finds it done. A failure
      // here is Qt's to meet and report in that call.
      FcInit();
    });
  } catch (const std::system_error&) {
  }
#endif
}

FontSetUpAhead::~FontSetUpAhead() { Wait(); }

void FontSetUpAhead::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace pitboard::ui
