#include "winui/twips.h"

#include <windows.h>

namespace pitboard::winui {

Twips Twips::OfScreen() {
  const HDC screen = GetDC(nullptr);
  const Twips twips(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return twips;
}

}  // namespace pitboard::winui
