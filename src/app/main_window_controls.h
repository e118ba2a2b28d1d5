#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/find_window_model.h"
#include "app/folder_browser.h"
#include "app/found_circuit_search.h"
#include "app/hover_tips.h"
#include "app/main_window_model.h"
#include "app/window_services.h"

namespace pitboard {

// A row of the folder list as it is drawn: its name as shown, its depth
// below the root (0), and whether it is open (the current folder or one of
// its ancestors).
struct ShownFolderRow {
  std::string text;
  int level = 0;
  bool open = false;
};

// The main window's model and its folder browser bound together as every
// window shell binds them: each event of a control goes to one call here
// with the row or index that the control reports, and each control's texts
// come from here in UTF-8, ready for the toolkit. A shell turns its
// toolkit's events into these calls and refills the controls that the
// returned Changed names; it keeps no rule and no state of its own.
class MainWindowControls {
 public:
  // driveRoots: what the drive list offers; startFolder: the folder whose
  // drive the drive list shows first (the current folder).
  MainWindowControls(WindowServices services, std::vector<std::string> driveRoots,
                     const std::string& startFolder);
  // The tips read through this object's own model: a copy would share the
  // original's.
  MainWindowControls(const MainWindowControls&) = delete;
  MainWindowControls& operator=(const MainWindowControls&) = delete;
  // A walk that still runs is cancelled, and its thread waited for.
  ~MainWindowControls();

  // The caption that the Load event sets: "Pitboard v1.01.00" for this
  // program's version 1.1.0.
  static std::string Caption();

  // The events, each as MainWindowModel's of the same name, with rows and
  // indices of the controls. A change of the browser's folder (by the
  // program or the player) moves the folder list there and the file list
  // with it before the call returns; Changed::kBrowserFolder then asks the
  // shell to refill Dir1 and File1.
  Changed Start(const std::string& commandLine);
  Changed ChooseGameLocation();
  Changed ClickInstalled(int row);
  Changed ClickFile(int row);
  Changed ClickNewSet(int row);
  // The drive list's choice of drive index; the folder row opened by a
  // double-click or Enter.
  Changed ChooseDrive(int index);
  Changed OpenFolderRow(int row);
  Changed AddCurrentFile();
  Changed RemoveSelected();
  Changed KeyOnNewSet(char key);
  // A press on a row of List1 or File1: the labels show the circuit it read
  // (Changed::kLabels), and the result is the text to drag as shown; nothing,
  // and no drag, for no row.
  std::optional<std::string> PressInstalled(int row);
  std::optional<std::string> PressFile(int row);
  // A drop on List2 at row (-1 or past the end: below the last row).
  Changed DropOnNewSet(int row);
  Changed Open();
  bool SaveTrackList();
  bool SaveTrackListAs();
  void SaveTrackSet();
  void SaveTrackSetAs();
  Changed InstallNewSet();
  Changed RestoreOriginalSeason();
  Changed UndoLastInstallation();

  // The find window, over the game's trackset folder. Opening it (the
  // menu entry, Ctrl+F) starts a walk of that tree on a thread of its own
  // unless one runs; wake is called on that thread whenever found circuits
  // wait, and must only post a note to the window's thread, which then
  // calls FoundArrived. Closing the find window cancels its walk; a walk is
  // begun again at the next opening, since the tree may have changed
  // meanwhile (the cache makes that quick).
  FindChanged OpenFind(std::function<void()> wake);
  FindChanged FoundArrived();
  FindChanged CancelFind();
  FindChanged CloseFind();
  FindChanged TypeFindText(const std::string& utf8);
  FindChanged SortFound(FoundColumn column);
  // A click on a row of the table selects it and shows its circuit, which
  // becomes CurrentFile, as a click on File1; a press reads it so and gives
  // the text to drag (nothing, and no drag, for no row). A double-click is
  // AddCurrentFile, a drop on List2 DropOnNewSet: the find window adds as
  // the browser does.
  Changed ClickFound(int row);
  std::optional<std::string> PressFound(int row);
  const FindWindowModel& Find() const { return find_; }

  // The exit flow, the same for the Exit button, "&Quitter" and closing the
  // window: true when the program ends now, and from then on for every
  // call, so that the question is never asked twice. False only when the
  // player said Yes and the installation was refused or failed: the window
  // stays with its New Set.
  bool Exit();
  bool Ended() const { return ended_; }

  // What the controls show, top to bottom.
  std::vector<std::string> InstalledRowTexts() const;
  std::vector<std::string> NewSetRowTexts() const;
  int SelectedNewSetRow() const { return model_.SelectedNewSetRow(); }
  // Label1(0) to Label1(7).
  std::array<std::string, 8> LabelTexts() const;
  std::vector<std::string> DriveTexts() const;
  int SelectedDrive() const { return browser_.SelectedDrive(); }
  std::vector<ShownFolderRow> ShownFolderRows() const;
  int CurrentFolderRow() const { return browser_.CurrentFolderRow(); }
  std::vector<std::string> FileRowTexts() const;

  // The text of a row of List1, List2 or File1 as the model holds it (for
  // File1 the file's name), for the hover tips; nothing for no such row.
  std::optional<std::string> RowText(ListName list, int row) const;

  // The hover tips. A pointer move over list, whatever the buttons, on row
  // (the list's own answer for the point, -1 for no row), at xTwips from the
  // list's left edge: HoverTips::ListTip with that row's text.
  void PointerOnList(ListName list, int row, double xTwips);
  // A tick of Timer1, as HoverTips::TimerTick, with the text to show as
  // shown (UTF-8).
  TipAction TickTip(bool mainWindowActive, TipWindow windowUnderPointer);
  const HoverTips& Tips() const { return tips_; }

  const MainWindowModel& Model() const { return model_; }
  const FolderBrowser& Browser() const { return browser_; }

 private:
  // When the model moved the browser's folder, the folder list goes there
  // and the model takes the folder as the list holds it.
  Changed Follow(Changed changes);
  Changed FolderListed();
  // The file of File1's row, nothing for no such row.
  std::optional<std::string> FileOf(int row) const;

  FolderBrowser browser_;
  MainWindowModel model_;
  HoverTips tips_{model_};
  FindWindowModel find_;
  std::unique_ptr<FoundCircuitSearch> search_;
  bool ended_ = false;
};

}  // namespace pitboard
