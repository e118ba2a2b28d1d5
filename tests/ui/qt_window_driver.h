#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenarios/window_driver.h"

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QListWidget;
class QPoint;
class QWidget;

namespace pitboard::ui {
class Form1;
}

namespace pitboard::uitest {

// Plays the window's scenarios on the Qt window, offscreen: mouse and keys
// go to the lists' viewports as Qt Test delivers a player's, a drag starts
// in the window's own drag source and its data is dropped on List2 with the
// events the system sends a drop target, menu entries are triggered, and
// the close box closes the window's system window. Every reading comes from
// the widgets.
class QtWindowDriver final : public scenarios::WindowDriver {
 public:
  QtWindowDriver();
  ~QtWindowDriver() override;

  void Open(WindowServices services, std::vector<std::string> driveRoots,
            const std::string& commandLine) override;

  void Click(scenarios::ListBox list, int row) override;
  void ChooseDrive(int row) override;
  void DoubleClick(scenarios::ListBox list, int row) override;
  void Drag(scenarios::ListBox from, int row, int toRow) override;
  void Type(scenarios::ListBox list, scenarios::Key key) override;
  void Choose(scenarios::Command command) override;
  void TypeFindText(const std::string& text) override;
  void SortFound(FoundColumn column) override;
  void WaitForSearch() override;

  std::vector<std::string> Rows(scenarios::ListBox list) const override;
  int Selected(scenarios::ListBox list) const override;
  std::vector<std::string> Labels() const override;
  std::string Caption() const override;
  bool Enabled(scenarios::Command command) const override;
  bool Shown() const override;
  bool Ended() const override;
  bool FindShown() const override;
  std::string FindStatus() const override;

 private:
  template <typename T>
  T* Find(const char* name) const;
  // A list of the window, or the find window's table.
  QAbstractItemView* List(scenarios::ListBox list) const;
  // The find window, once opened; nullptr before.
  QWidget* FindWindow() const;
  QAbstractButton* Button(scenarios::Command command) const;
  QAction* Entry(scenarios::Command command) const;
  QComboBox* Drives() const;
  // The centre of a row, scrolled into view, in the list's viewport.
  QPoint RowPoint(QAbstractItemView& list, int row) const;
  // The point of List2 where a drag ends: on toRow, or below its last row.
  QPoint DropPoint(int toRow) const;

  std::unique_ptr<ui::Form1> form_;
  bool ended_ = false;
};

}  // namespace pitboard::uitest
