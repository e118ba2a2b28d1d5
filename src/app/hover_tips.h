#pragma once

#include <array>
#include <string>

#include "app/main_window_model.h"

namespace pitboard {

// The three lists that show tips.
enum class ListName { List1, List2, File1 };

// A window as the tip timer tells them apart: one of the three lists, the
// tip window itself, or any other (another control, another program's
// window, the desktop). None is no window at all: the state before the
// first tick, and the state ListTip sets to have the tip placed anew.
enum class TipWindow { None, List1, List2, File1, Tip, Other };

inline constexpr int kTipFastIntervalMs = 100;  // over a list or the tip
inline constexpr int kTipSlowIntervalMs = 500;  // anywhere else
// Pointing at a File1 row at or right of this x, in twips from the list's
// left edge, reads nothing and shows no tip.
inline constexpr double kTipFileLineTwips = 2200;

// What the window does with the tip window after a tick.
enum class TipCommand {
  Nothing,  // leave it as it is, shown or hidden
  Show,     // hide it, set the label's text, place it with PlaceTip, show it
  Hide,
};

struct TipAction {
  TipCommand command = TipCommand::Nothing;
  std::string text;                     // the label's text, for Show
  int intervalMs = kTipFastIntervalMs;  // the timer's interval from now on

  bool operator==(const TipAction&) const = default;
};

// The tip window's place and size on the screen, in pixels.
struct TipGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TipGeometry&) const = default;
};

// Where the tip window goes for the pointer at pointerX, pointerY on the
// screen and a label of labelWidth x labelHeight, all in pixels: its top 18
// below the pointer, its left 2 left of it, 12 wider and 6 higher than the
// label. It is not moved back onto the screen near an edge.
TipGeometry PlaceTip(int pointerX, int pointerY, int labelWidth, int labelHeight);

// The label inside the tip window: 4 pixels from its left edge, 20 twips
// from its top.
inline constexpr int kTipLabelLeftPixels = 4;
inline constexpr int kTipLabelTopTwips = 20;

// The tips over List1, List2 and File1: which text each list's tip shows,
// which window the timer met last, and the timer's interval. The window
// passes every pointer move over a list to ListTip and every timer tick to
// TimerTick, and does what the tick returns.
class HoverTips {
 public:
  explicit HoverTips(MainWindowModel& model) : model_(model) {}

  // A pointer move over list, whatever the buttons. row is the row under
  // the pointer from the list's own index query, -1 when the pointer is on
  // no row; rowText is that row's text, for File1 the file name as the list
  // shows it. xTwips is the pointer's x from the list's left edge in twips;
  // only File1 uses it. A File1 row with a file name other than the last
  // one met is read through the model (in its BrowserFolder, the folder
  // File1 lists); moves within it read nothing again.
  void ListTip(ListName list, int row, const std::string& rowText, double xTwips);

  // A tick of the timer: mainWindowActive tells whether the main window is
  // the program's active window (not while a message box or a dialog is
  // open, nor while another program is active); windowUnderPointer is the
  // window at the pointer's screen position.
  TipAction TimerTick(bool mainWindowActive, TipWindow windowUnderPointer);

  // The text the tip over list shows; empty for no tip.
  const std::string& TipText(ListName list) const;
  // The file name of the File1 row that ListTip met last.
  const std::string& LastTipFile() const { return lastTipFile_; }
  TipWindow LastTipWindow() const { return lastTipWindow_; }
  int IntervalMs() const { return intervalMs_; }

 private:
  std::string& TipTextOf(ListName list);
  // ShowTip: shows text, or hides the tip for an empty text.
  TipAction ShowTip(const std::string& text) const;

  MainWindowModel& model_;
  std::array<std::string, 3> tipText_;
  std::string lastTipFile_;
  TipWindow lastTipWindow_ = TipWindow::None;
  int intervalMs_ = kTipFastIntervalMs;
};

}  // namespace pitboard
