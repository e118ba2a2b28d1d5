#pragma once

#include <windows.h>

namespace pitboard::winui {

// The layout's places and sizes are in twips, 1/1440 inch: 15 twips a pixel
// at 96 pixels per inch. They become pixels with the screen's pixels per
// inch, so that the layout grows with the fonts on a denser screen.
class Twips {
 public:
  Twips(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}
  // The screen's pixels per inch (LOGPIXELSX and LOGPIXELSY).
  static Twips OfScreen();

  int DpiX() const { return dpiX_; }
  int DpiY() const { return dpiY_; }
  double PerPixelX() const { return 1440.0 / dpiX_; }
  double PerPixelY() const { return 1440.0 / dpiY_; }
  int X(int twips) const { return Round(twips * dpiX_); }
  int Y(int twips) const { return Round(twips * dpiY_); }
  // The height of a font of points, as CreateFontW takes it: negative, for
  // the height of its characters rather than of its cells.
  int FontHeight(double points) const { return -static_cast<int>(points * dpiY_ / 72.0 + 0.5); }

 private:
  // twips * dots / 1440, to the nearest pixel.
  static int Round(int twipsTimesDots) { return (twipsTimesDots + 720) / 1440; }

  int dpiX_;
  int dpiY_;
};

// A font of face, points high in twips' pixels, in bold or not; the
// caller deletes it.
HFONT MakeFont(const Twips& twips, const wchar_t* face, double points, bool bold = false);

}  // namespace pitboard::winui
