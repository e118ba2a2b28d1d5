#pragma once

#include <QFrame>

class QLabel;

namespace pitboard::ui {

// The tip window frmHelp: a top-level window with a thin single-line
// border and no title bar, outside the task bar, in the system's tooltip
// colours, that is never activated, so the main window keeps the focus. It
// holds one label, Label1, in the window's bold font, sized to its text on
// one line.
class FrmHelp final : public QFrame {
 public:
  // parent: the main window, which owns it; it stays a window of its own.
  explicit FrmHelp(QWidget* parent);

  // Sets the label's text; the label takes its new size.
  void SetText(const QString& text);
  QSize LabelSize() const;

 private:
  QLabel* label1_;
};

}  // namespace pitboard::ui
