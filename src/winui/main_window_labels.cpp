// The labels of the main window and the frame around the circuit's
// information, drawn by the window itself, as a form draws its labels:
// they take no input, and under Wine a window for each of them would cost
// the start as much as making and painting a control.
#include "winui/main_window.h"
// After windows.h, which main_window.h includes and they build on.
#include <uxtheme.h>
#include <vssym32.h>

#include <cwchar>
#include <utility>

#include "winui/layout_place.h"
#include "winui/wide_text.h"

namespace pitboard::winui {
namespace {

enum class Kind {
  Caption,      // a caption label, on the window's face
  Information,  // Label1(i): one line on white, in a single-line border
  Frame,        // Frame1, a group box's frame with its caption
};

struct DrawnPlace {
  LayoutPlace place;
  Kind kind;
  const wchar_t* caption;  // nullptr for Label1(i), whose text changes
};

// In the order of drawing: the frame below the labels in it, and each
// information label after its caption label, which reaches a pixel into it.
constexpr DrawnPlace kDrawn[] = {
    {{IDC_LABEL10, 0, 0, 1695, 255}, Kind::Caption, L"Actual Track Set :"},
    {{IDC_LABEL11, 2280, 0, 1815, 255}, Kind::Caption, L"New Set :"},
    {{IDC_LABEL12, 4560, 0, 1815, 255}, Kind::Caption, L"Available files :"},
    {{IDC_FRAME1, kFrameLeft, kFrameTop, 4335, 2775}, Kind::Frame, L"Circuit Informations"},
    {{IDC_LABEL2, kFrameLeft + 120, kFrameTop + 240, 1935, 255}, Kind::Caption, L"Name :"},
    {{IDC_LABEL1_0 + 0, kFrameLeft + 120, kFrameTop + 480, 2055, 255}, Kind::Information, nullptr},
    {{IDC_LABEL3, kFrameLeft + 2280, kFrameTop + 240, 1935, 255}, Kind::Caption, L"Country :"},
    // The country stands out a little larger than the other texts.
    {{IDC_LABEL1_0 + 1, kFrameLeft + 2280, kFrameTop + 480, 1935, 255, LayoutFont::Country},
     Kind::Information,
     nullptr},
    {{IDC_LABEL4, kFrameLeft + 120, kFrameTop + 2190, 2655, 255}, Kind::Caption, L"Editor :"},
    {{IDC_LABEL1_0 + 2, kFrameLeft + 120, kFrameTop + 2400, 4095, 255}, Kind::Information, nullptr},
    {{IDC_LABEL5, kFrameLeft + 120, kFrameTop + 1710, 2055, 255}, Kind::Caption, L"Author :"},
    {{IDC_LABEL1_0 + 3, kFrameLeft + 120, kFrameTop + 1920, 4095, 255}, Kind::Information, nullptr},
    {{IDC_LABEL6, kFrameLeft + 2280, kFrameTop + 750, 1935, 255}, Kind::Caption, L"Year :"},
    {{IDC_LABEL1_0 + 4, kFrameLeft + 2280, kFrameTop + 960, 1935, 255}, Kind::Information, nullptr},
    {{IDC_LABEL7, kFrameLeft + 120, kFrameTop + 750, 1935, 255}, Kind::Caption, L"Event :"},
    {{IDC_LABEL1_0 + 5, kFrameLeft + 120, kFrameTop + 960, 2055, 255}, Kind::Information, nullptr},
    {{IDC_LABEL8, kFrameLeft + 120, kFrameTop + 1230, 2415, 255}, Kind::Caption, L"Description :"},
    {{IDC_LABEL1_0 + 6, kFrameLeft + 120, kFrameTop + 1440, 3495, 255}, Kind::Information, nullptr},
    {{IDC_LABEL9, kFrameLeft + 3720, kFrameTop + 1230, 495, 255}, Kind::Caption, L"Laps :"},
    {{IDC_LABEL1_0 + 7, kFrameLeft + 3720, kFrameTop + 1440, 495, 255}, Kind::Information, nullptr},
};

const DrawnPlace* DrawnPlaceOf(int id) {
  for (const DrawnPlace& drawn : kDrawn) {
    if (drawn.place.id == id) return &drawn;
  }
  return nullptr;
}

std::size_t InformationIndex(int id) { return static_cast<std::size_t>(id - IDC_LABEL1_0); }

// A frame as a group box draws it: a line through the middle of its
// caption's line, broken around the caption, which stands 8 pixels in. The
// line in the system's visual style when one is on, etched otherwise.
void DrawFrame(HWND window, HDC context, RECT place, const wchar_t* caption) {
  const auto length = static_cast<int>(wcslen(caption));
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SIZE extent{};
  GetTextExtentPoint32W(context, caption, length, &extent);
  RECT line = place;
  line.top += metrics.tmHeight / 2 - 1;
  RECT text = {place.left + 8, place.top, place.left + 8 + extent.cx, place.top + extent.cy};
  const int saved = SaveDC(context);
  ExcludeClipRect(context, text.left, text.top, text.right, text.bottom);
  const HTHEME theme = OpenThemeData(window, L"BUTTON");
  if (theme != nullptr) {
    DrawThemeBackground(theme, context, BP_GROUPBOX, GBS_NORMAL, &line, nullptr);
  } else {
    DrawEdge(context, &line, EDGE_ETCHED, BF_RECT);
  }
  RestoreDC(context, saved);
  if (theme != nullptr) {
    DrawThemeText(theme, context, BP_GROUPBOX, GBS_NORMAL, caption, length, DT_LEFT | DT_SINGLELINE,
                  0, &text);
    CloseThemeData(theme);
  } else {
    DrawTextW(context, caption, length, &text, DT_LEFT | DT_SINGLELINE);
  }
}

}  // namespace

MainWindow::DrawnLabel MainWindow::Label(int id) const {
  const DrawnPlace* drawn = DrawnPlaceOf(id);
  if (drawn == nullptr) return {};
  const std::wstring& text =
      drawn->kind == Kind::Information ? information_[InformationIndex(id)] : drawn->caption;
  return {Utf8OfWide(text), RectangleOf(drawn->place, twips_), FontOf(drawn->place.font)};
}

void MainWindow::ShowLabels() {
  const std::array<std::string, 8> labels = controls_.LabelTexts();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::wstring text = WideOfUtf8(labels[i]);
    if (text == information_[i]) continue;
    information_[i] = std::move(text);
    // Drawn anew over its whole place, white and border included.
    const RECT place = RectangleOf(DrawnPlaceOf(IDC_LABEL1_0 + static_cast<int>(i))->place, twips_);
    InvalidateRect(window_, &place, FALSE);
  }
}

void MainWindow::PaintLabels(HDC context) const {
  const int saved = SaveDC(context);
  SetBkMode(context, TRANSPARENT);
  // A font is chosen only where it changes: under Wine, choosing one into
  // a window's device context is not free.
  HFONT chosen = nullptr;
  for (const DrawnPlace& drawn : kDrawn) {
    RECT place = RectangleOf(drawn.place, twips_);
    if (!RectVisible(context, &place)) continue;
    if (const HFONT font = FontOf(drawn.place.font); font != chosen) {
      SelectObject(context, font);
      chosen = font;
    }
    switch (drawn.kind) {
      case Kind::Caption:
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(context, drawn.caption, -1, &place,
                  DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        break;
      case Kind::Information:
        // The circuit's texts may hold an "&"; one line, centred in height.
        FrameRect(context, &place, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&place, -1, -1);
        FillRect(context, &place, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(context, RGB(0, 0, 0));
        DrawTextW(context, information_[InformationIndex(drawn.place.id)].c_str(), -1, &place,
                  DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        break;
      case Kind::Frame:
        SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
        DrawFrame(window_, context, place, drawn.caption);
        break;
    }
  }
  RestoreDC(context, saved);
}

}  // namespace pitboard::winui
