#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/user_prompts.h"
#include "scenarios/window_driver.h"

namespace pitboard::scenarios {

// A scenario plays in a folder of its own. Paths in scenarios, and texts
// that name paths, are written with "/" for the system's separator and with
// marks for the folders of that world:
//   %W the scenario's folder          %P the program's folder (%W/Program)
//   %G the game folder (%W/GP2)       %C the game's circuits folder
//   %T the game's trackset folder     %I where dialogs open when nothing better is known
// The drive list offers the root of %W's drive and the folder %W/Volume,
// which holds volume.dat.

// A row of a list, by its index or by the text it shows; the table writes
// either in place of a row.
struct RowRef {
  RowRef(int rowIndex) : index(rowIndex) {}
  RowRef(const char* rowText) : text(rowText) {}
  int index = -1;
  std::string text{};
};

inline constexpr int kNoRow = -1;

// What lies on disk before the program starts.
struct Arrangement {
  enum class Kind {
    kDemoGame,
    kStoredGameDir,
    kFolder,
    kFile,
    kTrackList,
    kCopy,
    kRemoved,
    kHidden
  };
  Kind kind = Kind::kDemoGame;
  std::string path{};
  std::string bytes{};               // kFile
  std::vector<std::string> paths{};  // kTrackList: the circuits it names
  std::string from{};                // kCopy
};

inline Arrangement DemoGame(std::string dir) { return {Arrangement::Kind::kDemoGame, dir}; }
// The settings store names dir as the game folder.
inline Arrangement StoredGameDir(std::string dir) {
  return {Arrangement::Kind::kStoredGameDir, dir};
}
inline Arrangement Folder(std::string path) { return {Arrangement::Kind::kFolder, path}; }
inline Arrangement File(std::string path, std::string bytes) {
  return {Arrangement::Kind::kFile, path, bytes};
}
inline Arrangement TrackList(std::string path, std::vector<std::string> circuits) {
  return {Arrangement::Kind::kTrackList, path, {}, circuits};
}
inline Arrangement Copied(std::string from, std::string to) {
  return {Arrangement::Kind::kCopy, to, {}, {}, from};
}
inline Arrangement Removed(std::string path) { return {Arrangement::Kind::kRemoved, path}; }
// Hides an existing file from folder listings; elsewhere than on Windows
// its name must begin with a dot.
inline Arrangement Hidden(std::string path) { return {Arrangement::Kind::kHidden, path}; }

// The demo game in %G, stored as the game folder, and then more.
inline std::vector<Arrangement> StoredDemoGame(std::initializer_list<Arrangement> more = {}) {
  std::vector<Arrangement> all = {DemoGame("%G"), StoredGameDir("%G")};
  all.insert(all.end(), more);
  return all;
}

// What the player does, and what happens around the window meanwhile.
struct Gesture {
  enum class Kind {
    kClick,
    kDoubleClick,
    kDrag,
    kType,
    kChoose,
    kFileVanishes,
    kMediumGone,
    kFindText,
    kSortFound
  };
  Kind kind = Kind::kClick;
  ListBox list = ListBox::kList1;
  RowRef row = kNoRow;
  int toRow = kBelowLastRow;
  Key key = Key::kEnter;
  Command command = Command::kExit;
  std::string path{};  // kFileVanishes; the text typed for kFindText
  FoundColumn column = FoundColumn::kName;
};

inline Gesture Click(ListBox list, RowRef row) { return {Gesture::Kind::kClick, list, row}; }
inline Gesture DoubleClick(ListBox list, RowRef row) {
  return {Gesture::Kind::kDoubleClick, list, row};
}
inline Gesture Drag(ListBox from, RowRef row, int toRow) {
  return {Gesture::Kind::kDrag, from, row, toRow};
}
// row: selected first by a click, or kNoRow to type on the selection as it is.
inline Gesture Type(ListBox list, RowRef row, Key key) {
  return {Gesture::Kind::kType, list, row, kBelowLastRow, key};
}
inline Gesture Choose(Command command) {
  Gesture gesture{Gesture::Kind::kChoose};
  gesture.command = command;
  return gesture;
}
// Another program deletes a file while the window runs.
inline Gesture FileVanishes(std::string path) {
  Gesture gesture{Gesture::Kind::kFileVanishes};
  gesture.path = path;
  return gesture;
}
// The game's medium goes away: from now on every change of a file fails.
inline Gesture MediumGone() { return {Gesture::Kind::kMediumGone}; }
// Typed into the find window's text box.
inline Gesture FindText(std::string text) {
  Gesture gesture{Gesture::Kind::kFindText};
  gesture.path = text;
  return gesture;
}
// A click on the header of a column of the find window's table.
inline Gesture SortFound(FoundColumn column) {
  Gesture gesture{Gesture::Kind::kSortFound};
  gesture.column = column;
  return gesture;
}

// Gestures written in groups, played in order.
std::vector<Gesture> Steps(std::initializer_list<std::vector<Gesture>> groups);

// A message box or a file dialog the window showed.
struct Question {
  enum class Kind { kMessage, kOpenDialog, kSaveDialog };
  Kind kind = Kind::kMessage;
  std::string title{};
  std::string text{};      // a message's text; a dialog's filter
  int style = 0;           // a message's style; a dialog's flags
  std::string folder{};    // a dialog's initial folder
  std::string fileName{};  // what a dialog's file name field shows as it opens

  bool operator==(const Question&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Question& question);

inline Question Message(std::string title, MessageStyle style, std::string text) {
  return {Question::Kind::kMessage, title, text, static_cast<int>(style)};
}
inline Question OpenDialog(std::string title, std::string filter, DialogFlags flags,
                           std::string folder) {
  return {Question::Kind::kOpenDialog, title, filter, static_cast<int>(flags), folder};
}
inline Question SaveDialog(std::string title, std::string filter, DialogFlags flags,
                           std::string folder) {
  return {Question::Kind::kSaveDialog, title, filter, static_cast<int>(flags), folder};
}

// What a file holds once the gestures are played.
struct FileCheck {
  enum class Kind { kTrackList, kSameBytesAs, kUnchanged, kFolder };
  Kind kind = Kind::kUnchanged;
  std::string path{};
  std::vector<std::string> paths{};  // kTrackList: the circuits it names, in order
  std::string other{};               // kSameBytesAs
};

inline FileCheck TrackListAt(std::string path, std::vector<std::string> circuits) {
  return {FileCheck::Kind::kTrackList, path, circuits};
}
inline FileCheck SameBytes(std::string path, std::string as) {
  return {FileCheck::Kind::kSameBytesAs, path, {}, as};
}
// As it was when the window had opened.
inline FileCheck Unchanged(std::string path) { return {FileCheck::Kind::kUnchanged, path}; }
inline FileCheck FolderAt(std::string path) { return {FileCheck::Kind::kFolder, path}; }

// What holds once the gestures are played. The questions are always
// checked, every one in its order; so is whether the program ended. The
// rest is checked where given.
struct Expected {
  std::vector<Question> asked{};
  std::map<ListBox, std::vector<std::string>> rows{};
  std::map<ListBox, int> selected{};
  std::optional<std::vector<std::string>> labels{};
  // The folder that the folder list has open, its ancestors above it.
  std::optional<std::string> folder{};
  // The circuits of the New Set's rows, in order, read back as a player
  // would: saved with "&Save Track List As..." and the file's paths read.
  std::optional<std::vector<std::string>> newSet{};
  std::vector<FileCheck> files{};
  // Every game folder the settings store was given, in order.
  std::optional<std::vector<std::string>> storedGameDirs{};
  // The busy pointer's changes, true for busy.
  std::optional<std::vector<bool>> busy{};
  std::map<Command, bool> enabled{};
  // Whether the find window is on screen, and its status line.
  std::optional<bool> findShown{};
  std::optional<std::string> findStatus{};
  bool ended = false;
};

// One row of the table: the world, the command line, the answers the
// player will give, the gestures and what then holds.
struct WindowScenario {
  std::string name{};
  std::vector<Arrangement> setUp = StoredDemoGame();
  std::string commandLine{};
  // The answers of the message boxes, in order; OK once they are used up.
  std::vector<Answer> answers{};
  // The files chosen in the dialogs, in order; "" cancels.
  std::vector<std::string> dialogAnswers{};
  std::vector<Gesture> gestures{};
  Expected expected{};
};

// The name as a test's name: its words joined by underscores, the keys
// "+" and "-" spelt out.
std::string TestNameOf(const WindowScenario& scenario);
void PrintTo(const WindowScenario& scenario, std::ostream* out);

// The whole table, and its parts by subject.
const std::vector<WindowScenario>& WindowScenarios();
std::vector<WindowScenario> StartUpScenarios();
std::vector<WindowScenario> CommandLineScenarios();
std::vector<WindowScenario> ClickScenarios();
std::vector<WindowScenario> EditingScenarios();
std::vector<WindowScenario> TrackListScenarios();
std::vector<WindowScenario> GameScenarios();
std::vector<WindowScenario> LeavingScenarios();
std::vector<WindowScenario> FindScenarios();

}  // namespace pitboard::scenarios
