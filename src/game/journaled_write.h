#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rollback_journal.h"
#include "game/streamed_file.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// Bytes of gp2.exe that an installation writes in place: 3,008 bytes of a
// 5.7 MB file, its attributes and links kept.
struct ExeChange {
  std::uint64_t offset = 0;
  std::string before;
  std::string after;
};

// A file that an installation replaces, makes or removes: a track file
// (kTrackFile, slot 1 to 16) or a kept season (kKeptFile, a KeptSeason).
struct FileChange {
  JournalEntry::Kind kind = JournalEntry::Kind::kTrackFile;
  int slot = 0;
  bool existed = false;  // a file is there now
  // What it gets, or nothing when it goes.
  std::optional<std::vector<FilePiece>> after;
  bool checksum = false;  // a kept season ends with its checksum
};

struct Changes {
  std::vector<ExeChange> exe;
  std::vector<FileChange> files;
};

// What writing the changes came to.
struct WriteOutcome {
  // Ok, or the whole message of the failure, saying what was put back.
  Status status;
  // The signal of a request to end the program that stopped it, or 0.
  int interruption = 0;
};

// Writes the changes so that a failure or a crash at any moment leaves the
// old season or the new one (see docs/safety.md):
//  1. every new file is written beside its target (NewFilePath), read back
//     and put on the disk: all the room the installation takes is taken
//     here, before anything changes;
//  2. the journal, the same way under its draft name, then renamed to its
//     name and its folder put on the disk;
//  3. the kept seasons, gp2.exe's places, then the track files: each file
//     that is there is kept by a rename (OldFilePath), and the new one is
//     renamed into its place; all put on the disk;
//  4. the journal removed: the installation is done; then the kept old
//     files are removed.
// A failure, or a request to end the program (noted, and acted on between
// two operations), before step 4 puts back what was begun by renames, which
// take no room; a file that cannot be put back keeps the journal for the
// next recovery. The caller holds the folder's lock.
WriteOutcome WriteUnderJournal(const Changes& changes, const std::string& GameDir,
                               FileSystem& files);

}  // namespace pitboard
