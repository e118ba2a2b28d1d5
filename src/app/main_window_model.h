#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/window_services.h"
#include "game/game_folder.h"
#include "game/installed_set.h"
#include "tracks/circuit_row.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard {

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
};

// Everything the main window holds and does, without widgets: the game
// folder and edition, the installed set, the New Set with its slots, the
// current circuit and its labels, the current track list and track set. The
// window shells call one method for each event and show what it returns;
// every message and dialog goes through the window's services.
class MainWindowModel {
 public:
  explicit MainWindowModel(WindowServices services);

  // The caption, "Pitboard v1.01.00" for version 1.1.0.
  static std::string Caption(int major, int minor, int revision);

  // The start-up sequence after the window is placed: find the game, list
  // the installed set, then take the command-line text (one path, quotes
  // removed) and open the track list it names.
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
  // again; a refused or failed installation shows its message (style 48)
  // and keeps the New Set. Returns whether it installed.
  bool InstallNewSet(Changed& changes);

  // The exit flow: asks whether to install when the New Set has rows.
  // Returns true when the program may end now; false when the player said
  // Yes and the installation was refused or failed (the New Set stays).
  bool Exit();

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

 private:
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
};

}  // namespace pitboard
