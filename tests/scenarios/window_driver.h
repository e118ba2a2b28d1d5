#pragma once

#include <string>
#include <vector>

#include "app/find_window_model.h"
#include "app/window_services.h"

namespace pitboard::scenarios {

// The window's lists, by their names in the layout; and the find window's
// table of found circuits, whose rows read as their cells joined by " | ".
enum class ListBox { kList1, kList2, kFile1, kDir1, kDrive1, kFoundCircuits };

// What the player chooses with a button, a menu entry or the window's frame.
enum class Command {
  kInstallSet,       // Command3, "&Install Set"
  kExit,             // Command2, "&Exit"
  kOpen,             // mnuOpen, "&Open"
  kSaveTrackList,    // mnuSave
  kSaveTrackListAs,  // mnuSaveAs
  kSaveTrackSet,     // mnuTrackSet, never enabled
  kSaveTrackSetAs,   // mnuTrackSetAs, never enabled
  kQuitter,          // mnuQuit, "&Quitter"
  kGP2Location,      // mnuGP2Path
  kRestoreOriginal,  // mnuRestore
  kUndoLast,         // mnuUndo
  kCloseWindow,      // the close box of the window's frame
  kFindCircuits,     // mnuFind, "&Find Circuits..." in the "&Search" menu
  kCancelFind,       // the find window's Cancel button
};

// The name of a list or a command in the layout ("List1", "Command3",
// "mnuOpen"); the close box, which has none there, is "the close box".
const char* NameOf(ListBox list);
const char* NameOf(Command command);

// A key typed while a list has the focus; the up arrow moves its selection;
// Ctrl+F opens the find window.
enum class Key { kPlus, kMinus, kDelete, kEnter, kUp, kFind };

// Where a drag ends on List2: on a row, or below its last row.
inline constexpr int kBelowLastRow = -1;

// One window shell as a player drives it: each gesture is delivered the way
// the shell's own system delivers a player's mouse and keys, and each
// reading comes from the controls themselves, never from the model. Texts
// are UTF-8. A gesture that a shell cannot play is a fault of that shell.
class WindowDriver {
 public:
  virtual ~WindowDriver() = default;

  // Makes the window over services, with driveRoots in its drive list, runs
  // its Load event with the command-line text and shows it.
  virtual void Open(WindowServices services, std::vector<std::string> driveRoots,
                    const std::string& commandLine) = 0;

  // A click on a row of a list box (not Drive1).
  virtual void Click(ListBox list, int row) = 0;
  // Opens Drive1's drop-down list and clicks its row.
  virtual void ChooseDrive(int row) = 0;
  virtual void DoubleClick(ListBox list, int row) = 0;
  // Presses the left button on a row of from, moves in steps onto List2 at
  // toRow (or kBelowLastRow) and releases there.
  virtual void Drag(ListBox from, int row, int toRow) = 0;
  // Gives list the focus and types key.
  virtual void Type(ListBox list, Key key) = 0;
  virtual void Choose(Command command) = 0;
  // Types text into the find window's text box, letter by letter, after
  // what it holds.
  virtual void TypeFindText(const std::string& text) = 0;
  // Clicks the header of the find window's column.
  virtual void SortFound(FoundColumn column) = 0;
  // Waits, as the player does, until the find window's status line no
  // longer says that the search goes on.
  virtual void WaitForSearch() = 0;

  // The rows of a list as shown, top to bottom.
  virtual std::vector<std::string> Rows(ListBox list) const = 0;
  // The selected row of a list, -1 for none.
  virtual int Selected(ListBox list) const = 0;
  // The texts of Label1(0) to Label1(7).
  virtual std::vector<std::string> Labels() const = 0;
  virtual std::string Caption() const = 0;
  // Whether a menu entry or button can be chosen.
  virtual bool Enabled(Command command) const = 0;
  // Whether the window is on screen; read also while a message or dialog
  // is shown, since the start-up asks before the window first shows.
  virtual bool Shown() const = 0;
  // Whether the exit flow ended the program.
  virtual bool Ended() const = 0;
  // Whether the find window is on screen, and its status line.
  virtual bool FindShown() const = 0;
  virtual std::string FindStatus() const = 0;
};

}  // namespace pitboard::scenarios
