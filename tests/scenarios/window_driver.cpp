/*
 * Turns lists and commands into their layout names, which the scenario runner puts into its
 * failure messages to tell which control differed. Both functions return string literals, so
 * callers may keep the pointers and must not free them.
 */
#include "scenarios/window_driver.h"

namespace pitboard::scenarios {

const char* NameOf(ListBox list) {
  switch (list) {
    case ListBox::kList1:
      return "List1";
    case ListBox::kList2:
      return "List2";
    case ListBox::kFile1:
      return "File1";
    case ListBox::kDir1:
      return "Dir1";
    case ListBox::kDrive1:
      return "Drive1";
    case ListBox::kFoundCircuits:
      return "FoundCircuits";
  }
  // Reached only by a value outside the cases above. With no default label, compilers can warn
  // when a new enumerator has no case.
  return "?";
}

const char* NameOf(Command command) {
  switch (command) {
    case Command::kInstallSet:
      return "Command3";
    case Command::kExit:
      return "Command2";
    case Command::kOpen:
      return "mnuOpen";
    case Command::kSaveTrackList:
      return "mnuSave";
    case Command::kSaveTrackListAs:
      return "mnuSaveAs";
    case Command::kSaveTrackSet:
      return "mnuTrackSet";
    case Command::kSaveTrackSetAs:
      return "mnuTrackSetAs";
    case Command::kQuitter:
      return "mnuQuit";
    case Command::kGP2Location:
      return "mnuGP2Path";
    case Command::kRestoreOriginal:
      return "mnuRestore";
    case Command::kUndoLast:
      return "mnuUndo";
    case Command::kCloseWindow:
      return "the close box";
    case Command::kFindCircuits:
      return "mnuFind";
    case Command::kCancelFind:
      return "CancelFind";
  }
  return "?";
}

}  // namespace pitboard::scenarios
