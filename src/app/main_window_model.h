#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/window_services.h"
#include "game/game_folder.h"
#include "game/installed_set.h"
#include "game/rollback_journal.h"
#include "tracks/circuit_row.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard {

// The result of an installation (game/installer.h, which the window's own
// sources do not include: its field names meet the toolkit's macros).
struct InstallResult;

// What an event changed, so that the window refreshes only those parts.
enum class Changed : unsigned {
  kNothing = 0,
  kInstalledSet = 1,   // the rows of List1
  kNewSet = 2,         // the rows of List2
  kLabels = 4,         // the eight information labels
  kBrowserFolder = 8,  // the folder shown by Dir1 and File1
  kSelection = 16,     // the selected row of List2
};
constexpr Changed operator|(Changed a, Changed b) {
  return static_cast<Changed>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(Changed changes, Changed part) {
  return (static_cast<unsigned>(changes) & static_cast<unsigned>(part)) != 0;
}

// A row of the New Set list: the circuit's path (its NewSet slot) and the
// row's text.
struct NewSetRow {
  std::string path;
  std::string text;

  bool operator==(const NewSetRow&) const = default;
};

// Everything the main window holds and does, without widgets: the game
// folder and edition, the installed set, the New Set with its slots, the
// current circuit and its labels, the current track list and track set. The
// window shells call one method for each event and show what it returns;
// every message and dialog goes through the window's services.
class MainWindowModel {
 public:
  // The titles of the messages of a track list that cannot be opened or saved.
  static constexpr const char* kOpenFailedTitle = "Open Track List";
  static constexpr const char* kSaveFailedTitle = "Save Track List";

  explicit MainWindowModel(WindowServices services);

  // The caption, "Pitboard v1.01.00" for version 1.1.0.
  static std::string Caption(int major, int minor, int revision);

  // The start-up sequence: register the file types (once, ever, and not
  // for an installed package's program, whose package did), find the
  // game, put back an installation into it that was interrupted (saying so
  // in a message, title "Recover Installation"), list the installed set, then take the command-line
  // text (one path, quotes removed) and open the track list it names. The window places itself and
  // sets its caption; all its parts change.
  Changed Start(const std::string& commandLine);

  // "&GP2 Location": asks for gp2.exe, then starts on that game again. The
  // New Set and the track list paths stay.
  Changed ChooseGameLocation();

  // The installed set: a click on its row (0-based) shows that circuit.
  Changed ClickInstalled(int row);
  // A click on a file of the browser: folder as the file list holds it.
  Changed ClickFile(const std::string& folder, const std::string& fileName);
  // The folder list moved (the player or the program): the file list follows.
  Changed ChangeFolder(const std::string& folder);

  // "&Install Set": installs the New Set with the busy pointer. On success
  // both lists and the slots are emptied and the installed set is read
  // again; a refused or failed installation shows the reason (style 48,
  // title "Install Set") once the pointer is normal again, and keeps the New
  // Set, the labels and the current circuit. Returns whether it installed.
  bool InstallNewSet(Changed& changes);

  // "&Restore Original Season" and "&Undo Last Installation" (menu
  // "&Configuration"): ask first (style 36), then put back the season kept
  // before the first installation, or the one before the last, with the
  // busy pointer. The installed set is listed again; the New Set stays. A
  // refusal or failure says why (style 48) under the entry's title.
  Changed RestoreOriginalSeason();
  Changed UndoLastInstallation();

  // The exit flow: asks whether to install when the New Set has rows.
  // Returns true when the program may end now; false when the player said
  // Yes and the installation was refused or failed (the New Set stays).
  bool Exit();

  // Composing the New Set. The window applies what changed to List2; the
  // rows and the slots stay in step under every operation.

  // A double-click on List1 or File1 (after its click): adds CurrentFile with
  // the row text of the current TrackInfo. A full list says so; a path
  // already in a slot is ignored.
  Changed AddCurrentFile();
  // A press on a row of List1 or on a file of File1: reads the circuit as a
  // click does (the labels show it) and gives the text to drag (txtItem's
  // text); nothing, and no drag, for no row or no file.
  std::optional<std::string> PressInstalled(int row);
  std::optional<std::string> PressFile(const std::string& folder, const std::string& fileName);
  // A click on a circuit of the find window's table (its full path): it
  // becomes CurrentFile and the labels show it, as a click on a file of
  // File1 does; a press gives the text to drag as PressFile does. A
  // double-click or a drop then adds it as the browser's circuits are added.
  Changed ClickFoundCircuit(const std::string& path);
  std::optional<std::string> PressFoundCircuit(const std::string& path);
  // A drop on List2 at row, the row under the drop point worked out before
  // anything is added; -1 or a row past the end appends. Adds CurrentFile
  // with the dragged text as AddCurrentFile does; the selection stays.
  Changed DropOnNewSet(int row);
  // A click on a row of List2 selects it and shows its circuit; a row whose
  // file is gone empties the labels and stays.
  Changed ClickNewSet(int row);
  // A double-click on List2 or the Delete key: removes the selected row.
  Changed RemoveSelected();
  // A character typed on List2: "+" moves the selected row down, "-" up;
  // the moved row is selected and shown as a click shows it.
  Changed KeyOnNewSet(char key);

  // The "&File" menu. The dialogs open in the program's folder with an
  // empty file name. A list that cannot be read or written says why (style
  // 48, titles kOpenFailedTitle and kSaveFailedTitle) and changes nothing:
  // the New Set and both paths stay as they were before the command.

  // "&Open" (mnuOpen): asks for a track list or a track set. A track list
  // becomes TrackListPath and is loaded into the New Set; any other chosen
  // file empties TrackListPath and becomes TrackSetPath; a cancel empties
  // TrackListPath.
  Changed Open();
  // "&Save Track List" (mnuSave): writes the New Set's paths to
  // TrackListPath, asking for it first when there is none; an empty New Set
  // says so. Returns whether the list was written.
  bool SaveTrackList();
  // "&Save Track List As..." (mnuSaveAs): empties TrackListPath, then saves.
  bool SaveTrackListAs();
  // "&Save TrackSet" (mnuTrackSet, never enabled): asks for TrackSetPath
  // when there is none, then says the function is not supported; writes
  // nothing.
  void SaveTrackSet();
  // "&Save TrackSet As..." (mnuTrackSetAs): empties TrackSetPath, then as
  // SaveTrackSet.
  void SaveTrackSetAs();

  // The hover tip over a file of File1: the file becomes CurrentFile and is
  // read into the current TrackInfo, the labels untouched. Returns the tip's
  // text, the row text of the current TrackInfo.
  std::string ReadHoveredFile(const std::string& folder, const std::string& fileName);

  // What the window shows.
  const std::vector<CircuitRow>& InstalledRows() const { return installed_; }
  const std::vector<NewSetRow>& NewSetRows() const { return newSet_; }
  // The 16 slots: row k-1's path in slot k, empty slots after the rows.
  std::array<std::string, kSlotCount> NewSet() const;
  int SelectedNewSetRow() const { return selectedNewSetRow_; }
  // The eight label texts, in the order of Label1(0) to Label1(7); all empty
  // when the labels are cleared.
  const std::array<std::string, 8>& Labels() const { return labels_; }
  const std::string& BrowserFolder() const { return browserFolder_; }

  const GameFolder& Game() const { return game_; }
  const TrackInfo& CurrentInfo() const { return info_; }
  const std::string& CurrentFile() const { return currentFile_; }
  const std::string& TrackListPath() const { return trackListPath_; }
  const std::string& TrackSetPath() const { return trackSetPath_; }
  // The text of the last press, carried by the drag.
  const std::string& DragText() const { return dragText_; }
  const Language& Naming() const { return language_; }
  const WindowServices& Services() const { return services_; }

 private:
  GameFolderServices GameServices();
  // Puts back an installation into the game folder that was interrupted,
  // and tells the player in a message (style 64, or 48 when it could not).
  void RecoverGame();
  // Puts a kept season back after the player's Yes to question under title.
  Changed PutBackKeptSeason(KeptSeason season, const char* question, const char* title);
  // Runs one installation (of the New Set or of a kept season) with the busy
  // pointer and takes over the installed set it listed; a refused or failed
  // one shows its message under title and changes nothing. Returns whether
  // it installed.
  bool RunInstallation(const std::function<InstallResult(TrackInfo&)>& install, const char* title);
  // ReadActualSet: the browser in the trackset folder, the 16 installed
  // rows, the labels cleared.
  void ListInstalledSet();
  // Reads a circuit into the current TrackInfo and shows it in the labels.
  void ShowCircuit(const std::string& path);
  void ClearLabels();
  // The command line's path: its checks and messages, then the track list.
  void TakeCommandLine(const std::string& commandLine);
  // OpenTrackSet: loads the track list at TrackListPath into the New Set. A
  // list that cannot be read or is damaged says why under title and changes
  // nothing: the New Set stays and both paths go back to listBefore and
  // setBefore, so that no later save writes this New Set there unasked.
  Changed LoadTrackList(const std::string& title, const std::string& listBefore,
                        const std::string& setBefore);
  // Save Track List: writes the New Set to TrackListPath, asking for it when
  // empty; a failed write puts listBefore back as TrackListPath.
  bool SaveNewSet(const std::string& listBefore);
  // The save dialogs, in the program's folder with an empty file name.
  FileDialogSettings SaveDialog(const char* title, const char* filter) const;
  // Shows the empty set's message when the New Set has no rows.
  bool RefuseWhenEmpty();
  // Whether path equals one of the 16 slots, letter case included.
  bool InNewSet(const std::string& path) const;
  // Shows the 16-row message when the New Set is full.
  bool RefuseWhenFull();

  WindowServices services_;
  Language language_;
  GameFolder game_;
  TrackInfo info_;
  std::string currentFile_;
  std::vector<CircuitRow> installed_;
  std::vector<NewSetRow> newSet_;
  int selectedNewSetRow_ = -1;
  std::array<std::string, 8> labels_;
  std::string browserFolder_;
  std::string trackListPath_;
  std::string trackSetPath_;
  std::string dragText_;
};

}  // namespace pitboard
