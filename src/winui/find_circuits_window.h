#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_controls.h"
#include "winui/circuit_drag.h"

namespace pitboard::winui {

// The find window ("Find Circuits") in plain Win32: a text box, the table
// of the circuits found below the game's trackset folder that hold its
// text (a header, whose columns sort the rows, over a list box that draws
// the model's rows and holds none itself), a status line and Cancel; beside
// the main window, owned by it and not modal. Every rule is
// MainWindowControls'; this turns the messages into its calls. The walk
// runs on a thread of its own, which posts kFoundMessage to the window.
class FindCircuitsWindow {
 public:
  static constexpr const wchar_t* kWindowClass = L"PitboardFind";
  // Posted by the walk's thread: found circuits wait.
  static constexpr UINT kFoundMessage = WM_APP + 1;

  // What the main window lends: showing what an event of its model
  // changed, and a press on the table that carries a circuit (the text to
  // drag, or nothing), which it turns into txtItem's text and a drag.
  struct MainWindowParts {
    std::function<void(Changed)> apply;
    std::function<void(HWND list, POINT point, const std::optional<std::string>& text)> press;
  };

  // owner: the main window; font: its controls' face; drag: the main
  // window's, whose target is the New Set.
  FindCircuitsWindow(MainWindowControls& controls, MainWindowParts main, HWND owner, HFONT font,
                     CircuitDrag& drag);
  ~FindCircuitsWindow();
  FindCircuitsWindow(const FindCircuitsWindow&) = delete;
  FindCircuitsWindow& operator=(const FindCircuitsWindow&) = delete;

  // The menu entry and Ctrl+F: shown beside the main window when hidden,
  // clear of keepClear where there is room (the New Set, on the screen),
  // which starts a walk; the text box takes the focus.
  void Open(const RECT& keepClear);

  HWND Handle() const { return window_; }
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  // The cells of a row of the table as the window draws them; empty for no
  // such row.
  std::vector<std::string> DrawnRow(int row) const;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  bool ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
  void Notified(int id, int notification);
  // A notification of the header (an NMHEADER).
  LRESULT HeaderNotified(LPARAM notice);

  void BuildControls();
  // The controls laid out in the client area's size.
  void Lay();
  void Apply(FindChanged changes);
  void ShowSort();
  void DrawRow(const DRAWITEMSTRUCT& item) const;
  void PlaceBeside(HWND owner, const RECT& keepClear);
  int SelectedRow() const;

  MainWindowControls& controls_;
  MainWindowParts main_;
  HFONT font_;
  CircuitDrag& drag_;
  HWND window_ = nullptr;
  WNDPROC listBoxProcedure_ = nullptr;  // the table's own, before it was subclassed
  int rowHeight_ = 16;
  int preferredWidth_ = 0;  // the whole table's, in the window's frame
};

}  // namespace pitboard::winui
