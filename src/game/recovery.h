#pragma once

#include <string>

#include "platform/file_system.h"

namespace pitboard {

// What looking for an interrupted installation in a game folder found.
struct RecoveryResult {
  enum class Outcome {
    kNothing,    // no journal: the folder is as the last installation left it
    kRecovered,  // a whole journal: everything is back as before it
    kDiscarded,  // no journal, but files it had begun to write: removed
    kBusy,       // another installation is running and owns the journal
    kFailed,     // files could not be put back; the journal stays
    kDamaged,    // the journal fails its checks: kept, nothing written
  };
  Outcome outcome = Outcome::kNothing;
  // One line for the player; empty for kNothing.
  std::string message;
};

// Puts the game folder back as it was before an installation that never
// ended, under the folder's lock. Doing it again after it was itself
// interrupted gives the same folder. Whatever a journal says, it writes
// only the 16 track files, the kept seasons, and in gp2.exe the places
// that an installation patches in its edition. A folder without a journal
// or working files costs a look at each of their names and is not locked.
RecoveryResult RecoverGameFolder(const std::string& GameDir, FileSystem& files);

// The same for a caller that holds the folder's lock.
RecoveryResult RecoverLockedGameFolder(const std::string& GameDir, FileSystem& files);

// Where a damaged journal was replaced by that of an undo or restore that
// then failed and put the folder back as it was, which may be mixed: puts a
// journal that fails its checks at its name again, so that the next
// command still says so. The caller holds the folder's lock.
void NoteDamagedJournalAgain(const std::string& GameDir, FileSystem& files);

}  // namespace pitboard
