#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/main_window_controls.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pitboard::ui {

class FoundRows;

// The find window ("Find Circuits"): a text box, the table of the circuits
// found below the game's trackset folder that hold its text, a status line
// and Cancel, beside the main window and not modal. Every rule is
// MainWindowControls'; this binds the widgets to it. The walk runs on a
// thread of its own and its circuits reach the window as queued calls.
class FindCircuitsWindow final : public QWidget {
 public:
  // What the main window lends: showing what an event of its model changed,
  // and carrying a pressed circuit's text into txtItem (Form1::Carry).
  struct MainWindowParts {
    std::function<void(Changed)> apply;
    std::function<std::optional<QString>(const std::optional<std::string>&)> carry;
  };

  // owner: the main window, which the find window stays with; outline: the
  // size of a dragged circuit's outline.
  FindCircuitsWindow(MainWindowControls& controls, MainWindowParts main, QSize outline,
                     QWidget* owner);
  ~FindCircuitsWindow() override;

  // The menu entry and Ctrl+F: shown beside the main window when hidden,
  // clear of keepClear where there is room (the New Set, on the screen),
  // which starts a walk; the text box takes the focus.
  void Open(QRect keepClear);

 protected:
  // Closing the window cancels its walk.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  void Apply(FindChanged changes);
  void ShowSelection();
  // Next to owner's frame, on the side with room for it on its screen.
  void PlaceBeside(const QWidget& owner, QRect keepClear);

  // The narrowest the window is made beside the main window, in pixels.
  static constexpr int kNarrowest = 420;
  static constexpr int kFrameGap = 16;

  MainWindowControls& controls_;
  MainWindowParts main_;
  QSize outline_;
  int preferredWidth_ = 0;  // the whole table's

  QLineEdit* findText_ = nullptr;
  QTableView* foundCircuits_ = nullptr;
  FoundRows* rows_ = nullptr;
  QLabel* findStatus_ = nullptr;
  QPushButton* cancelFind_ = nullptr;
};

}  // namespace pitboard::ui
