#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_controls.h"
#include "winui/circuit_drag.h"
#include "winui/control_ids.h"
#include "winui/find_circuits_window.h"
#include "winui/frm_help.h"
#include "winui/layout_place.h"
#include "winui/twips.h"

namespace pitboard::winui {

// The main window in plain Win32: the controls and menus of the layout,
// each of its messages turned into one call on MainWindowControls, which
// keeps every rule, and what the call changed shown in the controls. The
// window takes its services (files, settings, message boxes, dialogs) from
// outside, so that tests answer its questions; it runs in the message loop
// of its thread, the program's or a test's own SendMessage calls.
class MainWindow {
 public:
  // The window's class, by which another program finds it.
  static constexpr const wchar_t* kWindowClass = L"PitboardForm1";

  // driveRoots: what the drive list offers; the drive of the current
  // folder is shown first. The window is made hidden, in its designed size.
  MainWindow(WindowServices services, std::vector<std::string> driveRoots);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The Load event, before the window is first shown: centres the window on
  // the screen, sets the caption, then starts on the game (the file types,
  // the game folder, the installed set) and takes the command-line text.
  void Load(const std::string& commandLine);

  // What the program's message loop asks of each message before it hands
  // it on: the window's keys (Ctrl+F) and the keys that move between the
  // controls of mainWindow and of its find window, and press their
  // buttons. True when the message was taken.
  static bool TakesKeys(HWND mainWindow, MSG& message);

  HWND Handle() const { return window_; }
  // The find window, once it has been opened; nullptr before.
  const FindCircuitsWindow* Find() const { return findWindow_.get(); }
  // The control of an id of control_ids.h (IDC_...).
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  // What the window draws itself of its layout, as a form draws its
  // labels: a caption label, an information label Label1(i) or the frame
  // (an IDC_LABEL... or IDC_FRAME1). Its text, its place in the client area
  // and its font; empty for another id.
  struct DrawnLabel {
    std::string text;
    RECT place{};
    HFONT font = nullptr;
  };
  DrawnLabel Label(int id) const;
  const MainWindowModel& Model() const { return controls_.Model(); }
  const FolderBrowser& Browser() const { return controls_.Browser(); }
  // The exit flow let the program end: every window of it is hidden, the
  // quit message is posted to the thread, and no further message of the
  // player does anything.
  bool Ended() const { return controls_.Ended(); }

 private:
  // Timer1, which polls the window under the pointer for the hover tips.
  static constexpr UINT_PTR kTimer1 = 1;

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // The procedure of List1, List2, Dir1 and File1, put in place of the list
  // box's own, which it calls for what it leaves to it. Not comctl32's
  // SetWindowSubclass, which keeps its data in window properties: Wine
  // looks them up with a request to its server for every message of the
  // list.
  static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
  void Subclass(HWND list);
  // The list box's own procedure, called with the message.
  LRESULT ListBox(HWND list, UINT message, WPARAM wParam, LPARAM lParam) const;
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  // The messages of List1, List2, Dir1 and File1 before the list box's own
  // procedure takes them. True when the list box must not see the message.
  bool ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: a control's notification, or a menu entry chosen.
  void Notified(int id, int notification);
  void Chosen(int id);
  // The exit flow of the Exit button, "&Quitter" and the close box.
  void Exit();

  // main_window_layout.cpp: the controls, their places, fonts and ids.
  void BuildControls();
  HWND AddControl(int id, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                  DWORD extendedStyle = 0);
  // txtItem, made on first use.
  HWND TextItem();
  // Places every control and gives it its font for pixels per inch twips.
  void Lay(const Twips& twips);
  // The window moved to a monitor of other pixels per inch: laid out anew,
  // at the place the system suggests.
  void DpiChanged(const Twips& twips, const RECT& suggested);
  // Makes the window's fonts anew, in place of those it had, which are the
  // caller's to delete.
  void MakeFonts(const Twips& twips);
  void DeleteFonts();
  HFONT FontOf(LayoutFont font) const;

  // main_window_labels.cpp: the labels and the frame, which the window
  // draws in its client area.
  void PaintLabels(HDC context) const;
  // The information labels show the model's texts.
  void ShowLabels();

  // folder_list.cpp: Dir1's rows, drawn by the window with their depth and
  // an open or closed folder.
  void MeasureFolderRow(MEASUREITEMSTRUCT& item) const;
  void DrawFolderRow(const DRAWITEMSTRUCT& item) const;

  // main_window_drag.cpp: drag and drop from List1 and File1 onto List2.
  // A press on a row of id at point, after the list box selected it.
  void Press(int id, POINT point);
  // A press on list at point that read a circuit with text to drag (none:
  // no drag): the labels show it, txtItem takes the text, a drag may begin.
  void Carry(HWND list, POINT point, const std::optional<std::string>& text);
  // The menu entry "&Find Circuits..." and Ctrl+F.
  void OpenFindWindow();
  // A circuit dropped on List2 at point, in its client area.
  void DropOnNewSet(POINT point);

  // main_window_tips.cpp: the hover tips over List1, List2 and File1.
  // A move of the pointer over the list id, at point in its client area.
  void PointerOnList(int id, POINT point);
  // The tick of Timer1.
  void TickTip();
  TipWindow WindowUnder(POINT screen) const;
  // ShowTip with a text: frmHelp, made on first use, at the pointer.
  void ShowTip(const std::wstring& text);

  // Shows what an event changed.
  void Apply(Changed changes);
  void ShowDrives();
  void ShowFolder();
  void FillList(int id, const std::vector<std::string>& texts);
  int SelectedRow(int id) const;

  MainWindowControls controls_;
  HWND window_ = nullptr;
  Twips twips_;
  HMENU menu_ = nullptr;
  HFONT windowFont_ = nullptr;               // "Fixedsys" 9
  HFONT sansSerif_ = nullptr;                // "MS Sans Serif" 8.25
  HFONT countryFont_ = nullptr;              // "MS Sans Serif" 9.75, Label1(1)
  HFONT buttonFont_ = nullptr;               // "Arial" 9.75 bold
  std::array<std::wstring, 8> information_;  // the texts of Label1(0) to Label1(7)
  WNDPROC listBoxProcedure_ = nullptr;       // the lists' own, before Subclass
  HWND focused_ = nullptr;                   // the control to focus when the window is active again
  std::unique_ptr<CircuitDrag> drag_;
  std::unique_ptr<FrmHelp> frmHelp_;  // made on first use
  HACCEL keys_ = nullptr;
  std::unique_ptr<FindCircuitsWindow> findWindow_;  // made on first use
};

}  // namespace pitboard::winui
