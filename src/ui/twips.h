#pragma once

#include <QPaintDevice>
#include <QRect>

namespace pitboard::ui {

// The layout's places and sizes are in twips, 1/1440 inch: 15 twips a pixel
// at 96 dots per inch. They are turned into the window's pixels with the
// screen's logical dots per inch, so that the layout grows with the fonts on
// a denser screen; Qt scales those pixels to the device's own.
class Twips {
 public:
  explicit Twips(const QPaintDevice& device)
      : Twips(1440.0 / device.logicalDpiX(), 1440.0 / device.logicalDpiY()) {}
  Twips(double perPixelX, double perPixelY) : perPixelX_(perPixelX), perPixelY_(perPixelY) {}

  double PerPixelX() const { return perPixelX_; }
  double PerPixelY() const { return perPixelY_; }
  int X(int twips) const { return Round(twips / perPixelX_); }
  int Y(int twips) const { return Round(twips / perPixelY_); }
  // left, top, width, height in twips.
  QRect Rect(int left, int top, int width, int height) const {
    return QRect(X(left), Y(top), X(width), Y(height));
  }

 private:
  static int Round(double pixels) { return static_cast<int>(pixels + 0.5); }

  double perPixelX_;
  double perPixelY_;
};

}  // namespace pitboard::ui
