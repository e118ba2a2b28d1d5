#include "app/hover_tips.h"

namespace pitboard {
namespace {

constexpr int kBelowPointer = 18;
constexpr int kLeftOfPointer = 2;
constexpr int kWiderThanLabel = 12;
constexpr int kHigherThanLabel = 6;

std::size_t IndexOf(ListName list) { return static_cast<std::size_t>(list); }

}  // namespace

TipGeometry PlaceTip(int pointerX, int pointerY, int labelWidth, int labelHeight) {
  return {pointerX - kLeftOfPointer, pointerY + kBelowPointer, labelWidth + kWiderThanLabel,
          labelHeight + kHigherThanLabel};
}

const std::string& HoverTips::TipText(ListName list) const { return tipText_[IndexOf(list)]; }

std::string& HoverTips::TipTextOf(ListName list) { return tipText_[IndexOf(list)]; }

void HoverTips::ListTip(ListName list, int row, const std::string& rowText, double xTwips) {
  std::string& tipText = TipTextOf(list);
  if (row < 0) {
    // LastTipWindow stays, so a tip that is showing stays until the pointer
    // moves into another window.
    tipText.clear();
    return;
  }
  if (list == ListName::File1) {
    // A file is read once, when the pointer enters a row of another name.
    if (rowText == lastTipFile_) return;
    lastTipFile_ = rowText;
    lastTipWindow_ = TipWindow::None;
    if (xTwips < kTipFileLineTwips) {
      tipText = model_.ReadHoveredFile(model_.BrowserFolder(), lastTipFile_);
    } else {
      tipText.clear();
    }
    return;
  }
  // A neighbour with the same text leaves the tip where it is.
  if (rowText == tipText) return;
  tipText = rowText;
  lastTipWindow_ = TipWindow::None;
}

TipAction HoverTips::ShowTip(const std::string& text) const {
  return {text.empty() ? TipCommand::Hide : TipCommand::Show, text, intervalMs_};
}

TipAction HoverTips::TimerTick(bool mainWindowActive, TipWindow windowUnderPointer) {
  // No window at all under the pointer counts as any other window; None
  // stays ListTip's request to place the tip anew.
  const TipWindow window =
      windowUnderPointer == TipWindow::None ? TipWindow::Other : windowUnderPointer;
  if (!mainWindowActive || window == lastTipWindow_) return {TipCommand::Nothing, "", intervalMs_};
  lastTipWindow_ = window;
  intervalMs_ = kTipFastIntervalMs;
  switch (window) {
    case TipWindow::List1:
      return ShowTip(TipText(ListName::List1));
    case TipWindow::List2:
      return ShowTip(TipText(ListName::List2));
    case TipWindow::File1:
      return ShowTip(TipText(ListName::File1));
    case TipWindow::Tip:
      return {TipCommand::Hide, "", intervalMs_};
    case TipWindow::None:
    case TipWindow::Other:
      break;
  }
  intervalMs_ = kTipSlowIntervalMs;
  return {TipCommand::Hide, "", intervalMs_};
}

}  // namespace pitboard
