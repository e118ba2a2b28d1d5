/*
 * Carries out a list of changes so that a failure can be undone, and gathers the data needed for
 * it. ReadSeasonState reads the present season into entries, KeepSeasonChanges encodes them and
 * adds the kept season files to the list, and WriteUnderJournal carries the list out. WriteChanges
 * stops at its first failed step and leaves behind how many changes were begun, and PutBack undoes
 * that many. It works from the same entries that the journal on the disk holds, so undoing at once
 * and recovering later agree.
 */
#include "game/journaled_write.h"

#include "game/game_folder.h"
#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/journal_put_back.h"
#include "game/verified_write.h"
#include "platform/interruption.h"

namespace pitboard {
namespace {

const char* const kInterrupted = "interrupted";

// The file whose write failed, and the system's reason.
struct Step {
  std::string path;
  Status status;
};

Step WriteChanges(const std::vector<Change>& changes, const JournalEntries& entries,
                  const std::string& GameDir, std::size_t& begun, FileSystem& files,
                  const platform::InterruptionGuard& interruption) {
  // Each step's status goes through here, so a pending signal ends the work between two
  // operations. A real failure keeps its own status even when a signal is pending too.
  auto stop = [&interruption](const std::string& path, Status status) -> Step {
    if (status.ok() && interruption.Pending() != 0) status = Status::Failure(kInterrupted);
    return {path, std::move(status)};
  };
  Step step;
  const std::string journal = JournalPathIn(GameDir);
  // The journal is whole on the disk, and found in its folder, before the
  // first change.
  if (step = stop(journal, WriteFileVerified(files, journal, EncodeJournal(entries)));
      !step.status.ok())
    return step;
  if (step = stop(journal, files.SyncFile(journal)); !step.status.ok()) return step;
  if (step = stop(journal, files.SyncFolder(GameDir)); !step.status.ok()) return step;

  const std::string exe = GameExePathIn(GameDir);
  // These note which syncs are still owed, so gp2.exe and each folder are synced once after the
  // loop, however many changes touched them.
  bool exeWritten = false, circuitsChanged = false, folderChanged = false;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Counted before the write, since a write that fails may have changed part of its place. If
    // the third change fails, begun is 3 and PutBack gets the first three entries; if the journal
    // itself fails, it is still 0.
    begun = i + 1;
    const JournalEntry& place = changes[i].before;
    const std::string path = PathOf(place, GameDir);
    Status status;
    if (place.kind == JournalEntry::Kind::kExeBytes) {
      // gp2.exe is patched in place: 3,008 bytes of a 5.7 MB file, its
      // attributes and links kept, and the journal holds what they were.
      status = WriteBytesVerified(files, exe, place.offset, *changes[i].after);
      exeWritten = true;
    } else {
      status =
          changes[i].after ? ReplaceFile(files, path, *changes[i].after) : RemoveFile(files, path);
      // Track files lie in circuits and kept seasons in the game folder itself; a rename or
      // removal is sure to last only once its own folder is synced.
      const bool track = place.kind == JournalEntry::Kind::kTrackFile ||
                         place.kind == JournalEntry::Kind::kNoTrackFile;
      (track ? circuitsChanged : folderChanged) = true;
    }
    if (step = stop(path, std::move(status)); !step.status.ok()) return step;
  }
  // All of these syncs must come before the journal is deleted: a crash after that could otherwise
  // lose writes with nothing left to put the folder back from.
  if (exeWritten)
    if (step = stop(exe, files.SyncFile(exe)); !step.status.ok()) return step;
  const std::string circuits = CircuitsDirIn(GameDir);
  if (circuitsChanged)
    if (step = stop(circuits, files.SyncFolder(circuits)); !step.status.ok()) return step;
  if (folderChanged)
    if (step = stop(GameDir, files.SyncFolder(GameDir)); !step.status.ok()) return step;

  // The installation is done once its journal is gone from the disk.
  if (step = stop(journal, files.DeleteFile(journal)); !step.status.ok()) return step;
  return stop(journal, files.SyncFolder(GameDir));
}

// Removes the journal of an installation that put everything back. A
// journal that stays is harmless: a whole one puts back the same bytes
// again, a cut-off one is removed, by the next recovery.
void RemoveJournal(const std::string& GameDir, FileSystem& files) {
  const std::string journal = JournalPathIn(GameDir);
  // It may be gone already, when its own write failed early or when the failure came after
  // WriteChanges had deleted it.
  if (!files.IsFile(journal)) return;
  if (files.DeleteFile(journal).ok()) static_cast<void>(files.SyncFolder(GameDir));
}

// An empty file still counts as present; only a missing value gives the absent kind. The offset
// stays 0, which DecodeJournal demands of file entries.
JournalEntry FileEntry(JournalEntry::Kind present, JournalEntry::Kind absent, int slot,
                       std::optional<std::string> bytes) {
  if (!bytes) return {absent, slot, 0, {}};
  return {present, slot, 0, std::move(*bytes)};
}

}  // namespace

WriteOutcome WriteUnderJournal(const std::vector<Change>& changes, const std::string& GameDir,
                               FileSystem& files) {
  JournalEntries entries;
  for (const Change& change : changes) entries.push_back(change.before);
  std::size_t begun = 0;
  const platform::InterruptionGuard interruption;
  const Step failed = WriteChanges(changes, entries, GameDir, begun, files, interruption);
  WriteOutcome outcome;
  if (failed.status.ok()) return outcome;

  const std::vector<UnrestoredFile> unrestored = PutBack(entries, begun, GameDir, files);
  if (unrestored.empty()) RemoveJournal(GameDir, files);
  const std::string journal = JournalPathIn(GameDir);
  // Asked after the put-back, so a signal that came during it is reported too, even if an ordinary
  // write failure started it.
  outcome.interruption = interruption.Pending();
  if (outcome.interruption != 0) {
    outcome.status = Status::Failure(InterruptedMessage(unrestored, journal));
  } else {
    const std::string reason = failed.path == GameExePathIn(GameDir)
                                   ? ExeWriteReason(failed.status.error())
                                   : failed.status.error();
    outcome.status = Status::Failure(WriteFailedMessage(failed.path, reason, unrestored, journal));
  }
  return outcome;
}

// state gets the two gp2.exe entries first, then slots 1 to 16 in order. After a failure it may
// hold only some of them.
Status ReadSeasonState(const std::string& GameDir, const PatchOffsets& offsets,
                       const FileSystem& files,
                       const std::vector<std::optional<std::string>>& known,
                       JournalEntries& state) {
  state.clear();
  const std::string exe = GameExePathIn(GameDir);
  std::string lapTable, nameRegion;
  Status read = files.ReadBytes(exe, offsets.lapTable, kLapTableSize, lapTable);
  if (read.ok()) read = files.ReadBytes(exe, offsets.nameRegion, kNameTableSize, nameRegion);
  if (!read.ok()) return read;
  if (lapTable.size() != kLapTableSize || nameRegion.size() != kNameTableSize)
    return Status::Failure("it ends too early");
  state.push_back({JournalEntry::Kind::kExeBytes, 0, offsets.lapTable, std::move(lapTable)});
  state.push_back({JournalEntry::Kind::kExeBytes, 0, offsets.nameRegion, std::move(nameRegion)});
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::size_t index = static_cast<std::size_t>(slot) - 1;
    std::optional<std::string> bytes;
    if (index < known.size() && known[index]) {
      bytes = known[index];
    } else {
      FileStart start;
      // One byte over the limit is asked for, so that a file that is too large is noticed instead
      // of being kept cut off at the limit.
      read = files.ReadFileStart(F1CT(GameDir, slot), kMaxCircuitFileBytes + 1, start);
      if (!read.ok() && start.found) return read;
      if (start.bytes.size() > kMaxCircuitFileBytes) return Status::Failure("file too large");
      if (start.found) bytes = std::move(start.bytes);
    }
    state.push_back(FileEntry(JournalEntry::Kind::kTrackFile, JournalEntry::Kind::kNoTrackFile,
                              slot, std::move(bytes)));
  }
  return Status::Ok();
}

// Both files get the same bytes. With neither there, two changes are added; once the original
// season exists, only the undo file is, and its old bytes become the before of its change so that
// a rollback restores them.
Status KeepSeasonChanges(const std::string& GameDir, const JournalEntries& state,
                         const FileSystem& files, std::vector<Change>& changes) {
  const std::string kept = EncodeJournal(state);
  for (const KeptSeason season : {KeptSeason::kOriginal, KeptSeason::kUndo}) {
    const std::string path = KeptSeasonPath(GameDir, season);
    std::optional<std::string> now;
    if (files.IsFile(path)) {
      if (season == KeptSeason::kOriginal) continue;  // never replaced
      std::string bytes;
      const Status read = ReadWholeFile(files, path, 64u << 20, bytes);
      if (!read.ok()) return read;
      now = std::move(bytes);
    }
    changes.push_back({FileEntry(JournalEntry::Kind::kKeptFile, JournalEntry::Kind::kNoKeptFile,
                                 static_cast<int>(season), std::move(now)),
                       kept});
  }
  return Status::Ok();
}

}  // namespace pitboard
