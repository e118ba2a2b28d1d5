#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/patch_layout.h"
#include "game/rollback_journal.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// One place that an installation changes: what it holds now, as its
// journal entry, and what it gets; nothing for a file that goes.
struct Change {
  JournalEntry before;
  std::optional<std::string> after;
};

// What writing the changes came to.
struct WriteOutcome {
  // Ok, or the whole message of the failure, saying what was put back.
  Status status;
  // The signal of a request to end the program that stopped it, or 0.
  int interruption = 0;
};

// Writes the changes in their order under a rollback journal on the disk
// (see rollback_journal.h): the journal first, put on the disk with its
// folder, then each change (gp2.exe's bytes in place, every file else by a
// rename of its new bytes over it), each put on the disk, then the journal
// removed. A failure, or a request to end the program (noted, and acted on
// between two operations), puts back what was begun and removes the
// journal; a file that cannot be put back keeps it for the next recovery.
// The caller holds the folder's lock.
WriteOutcome WriteUnderJournal(const std::vector<Change>& changes, const std::string& GameDir,
                               FileSystem& files);

// The season as it is in the game folder: the lap table and name region of
// gp2.exe at offsets, then each of the 16 track files, or that it has none;
// what a kept season holds. known gives the bytes of track files already
// read (nothing: read them here).
Status ReadSeasonState(const std::string& GameDir, const PatchOffsets& offsets,
                       const FileSystem& files,
                       const std::vector<std::optional<std::string>>& known, JournalEntries& state);

// The changes that keep the season state before an installation: the
// original season when none is kept yet (it is never replaced), and the
// state before the last installation, which replaces the one kept.
Status KeepSeasonChanges(const std::string& GameDir, const JournalEntries& state,
                         const FileSystem& files, std::vector<Change>& changes);

}  // namespace pitboard
