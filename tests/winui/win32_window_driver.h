#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "scenarios/window_driver.h"

namespace pitboard::winui {
class MainWindow;
}

namespace pitboard::winuitest {

class PlayerInput;

// Plays the window's scenarios on the Win32 window, in this process: the
// mouse and the keys are the system's own input (SendInput), played by a
// thread of their own with short pauses while this thread hands every
// message to the window as the program's message loop does; buttons are
// clicked with BM_CLICK, menu entries chosen with the WM_COMMAND the menu
// sends once the window has prepared the menu, and the close box with the
// frame's SC_CLOSE. Every reading comes from the controls, or from what the
// window draws (the labels, the find window's rows).
class Win32WindowDriver final : public scenarios::WindowDriver {
 public:
  Win32WindowDriver();
  ~Win32WindowDriver() override;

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
  HWND Control(int id) const;
  // A control of the find window; nullptr, and a failure, before it opened.
  HWND FindControl(int id) const;
  HWND List(scenarios::ListBox list) const;
  // The centre of a row of a list box on the screen, scrolled into view as
  // a player's wheel would; nothing when the list has no such row.
  bool RowPoint(HWND list, int row, POINT& point) const;
  // The point on the screen of List2 where a drag ends: on toRow, or below
  // its last row.
  bool DropPoint(int toRow, POINT& point) const;
  // RestOn with this window's loop.
  bool RestOn(POINT point, HWND control);
  void Play(const PlayerInput& input);
  // The menu that holds a menu entry, prepared as the menu bar prepares it
  // when the player opens it; nullptr for no entry.
  HMENU OpenedMenuOf(int id) const;
  // Hands every waiting message to the window, as the program's loop does;
  // the quit message ends that loop.
  void DeliverMessages();

  std::unique_ptr<winui::MainWindow> window_;
  // The program ended: its loop took the quit message.
  bool quit_ = false;
};

}  // namespace pitboard::winuitest
