#include "ui/font_set_up.h"

#ifdef PITBOARD_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace pitboard::ui {

FontSetUpAhead::FontSetUpAhead() {
#ifdef PITBOARD_FONTCONFIG
  // The same call that starts Qt's font database; fontconfig keeps what it
  // read for the process, and Qt's call then finds it done. A failure here
  // is Qt's to meet and report in the same call.
  reader_ = std::thread([] { FcInit(); });
#endif
}

FontSetUpAhead::~FontSetUpAhead() { Wait(); }

void FontSetUpAhead::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace pitboard::ui
