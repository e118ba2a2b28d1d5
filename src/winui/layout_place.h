#pragma once
// A place of the main window's layout, in twips, and the font it is shown
// in: the controls' places and the labels' places are of this one kind.
#include <windows.h>

#include "winui/twips.h"

namespace pitboard::winui {

// The corner of the frame in the client area: the places of what lies in
// the frame count from it.
inline constexpr int kFrameLeft = 120;
inline constexpr int kFrameTop = 3480;

enum class LayoutFont { SansSerif, Country, Button };

// Left, top, width and height in twips, in the window's client area.
struct LayoutPlace {
  int id;
  int left;
  int top;
  int width;
  int height;
  LayoutFont font = LayoutFont::SansSerif;
};

// The place in pixels of twips.
inline RECT RectangleOf(const LayoutPlace& place, const Twips& twips) {
  const int left = twips.X(place.left);
  const int top = twips.Y(place.top);
  return {left, top, left + twips.X(place.width), top + twips.Y(place.height)};
}

}  // namespace pitboard::winui
