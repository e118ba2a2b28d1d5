/*
 * Takes the screen's pixel density for the twips conversion and makes fonts whose height follows
 * from it.
 */
#include "winui/twips.h"

namespace pitboard::winui {

Twips Twips::OfScreen() {
  const HDC screen = GetDC(nullptr);
  const Twips twips(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return twips;
}

HFONT MakeFont(const Twips& twips, const wchar_t* face, double points, bool bold) {
  // At 96 pixels per inch, 9 points give a height of -12; width 0 leaves the proportions to the
  // face.
  return CreateFontW(twips.FontHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace pitboard::winui
