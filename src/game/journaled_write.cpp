#include "game/journaled_write.h"

#include "game/game_folder.h"
#include "game/installation_messages.h"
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

// In the order they change (the kept seasons, gp2.exe, the track files),
// so that putting back, the last first, meets them in reverse.
JournalEntries EntriesOf(const Changes& changes) {
  JournalEntries entries;
  for (const bool kept : {true, false}) {
    for (const FileChange& file : changes.files) {
      if ((file.kind == JournalEntry::Kind::kKeptFile) != kept) continue;
      JournalEntry::Kind kind = file.kind;
      if (!file.existed)
        kind = kept ? JournalEntry::Kind::kNoKeptFile : JournalEntry::Kind::kNoTrackFile;
      entries.push_back({kind, file.slot, 0, {}});
    }
    if (!kept) continue;
    for (const ExeChange& exe : changes.exe)
      entries.push_back({JournalEntry::Kind::kExeBytes, 0, exe.offset, exe.before});
  }
  return entries;
}

// The file that a change names, spelt as on disk, so that the new file,
// the old one kept beside it and the file renamed into its place all keep
// the letters of its name.
std::string PathOf(const FileChange& change, const std::string& GameDir, const FileSystem& files) {
  return files.PathAsOnDisk(pitboard::PathOf({change.kind, change.slot, 0, {}}, GameDir));
}

class Writer {
 public:
  Writer(const Changes& changes, const std::string& GameDir, FileSystem& files,
         const platform::InterruptionGuard& interruption)
      : changes_(changes), dir_(GameDir), files_(files), interruption_(interruption) {}

  // Steps 1 and 2: nothing of the game changes; a failure leaves no journal.
  Step Prepare() {
    Step step;
    if (step = Stop(dir_, Status::Ok()); !step.status.ok()) return step;
    for (const FileChange& change : changes_.files) {
      if (!change.after) continue;
      const std::string path = PathOf(change, dir_, files_);
      const std::string fresh = NewFilePath(path);
      Status status = RemoveFile(files_, fresh);
      if (status.ok()) status = WriteStreamedFile(files_, fresh, *change.after, change.checksum);
      if (step = Stop(path, std::move(status)); !step.status.ok()) return step;
    }
    const std::string journal = JournalPathIn(dir_);
    const std::string draft = JournalDraftPathIn(dir_);
    Status status = RemoveFile(files_, draft);
    if (status.ok()) status = WriteFileVerified(files_, draft, EncodeJournal(EntriesOf(changes_)));
    if (status.ok()) status = files_.SyncFile(draft);
    if (step = Stop(journal, std::move(status)); !step.status.ok()) return step;
    // From its rename on, a crash leaves a whole journal.
    // A journal at its name that this did not put there (a damaged one,
    // which undo and restore replace) is never this one's to remove.
    status = files_.RenameFile(draft, journal);
    journalPlaced_ = status.ok();
    if (step = Stop(journal, std::move(status)); !step.status.ok()) return step;
    return Stop(journal, files_.SyncFolder(dir_));
  }

  // Step 3: the kept seasons, gp2.exe, then the track files.
  Step Change() {
    Step step;
    for (const bool kept : {true, false}) {
      for (const FileChange& change : changes_.files) {
        if ((change.kind == JournalEntry::Kind::kKeptFile) != kept) continue;
        if (step = Replace(change); !step.status.ok()) return step;
      }
      if (!kept) continue;
      const std::string exe = GameExePathIn(dir_);
      for (const ExeChange& place : changes_.exe)
        if (step = Stop(exe, WriteBytesVerified(files_, exe, place.offset, place.after));
            !step.status.ok())
          return step;
      if (!changes_.exe.empty())
        if (step = Stop(exe, files_.SyncFile(exe)); !step.status.ok()) return step;
    }
    const std::string circuits = CircuitsDirIn(dir_);
    if (step = Stop(circuits, files_.SyncFolder(circuits)); !step.status.ok()) return step;
    if (step = Stop(dir_, files_.SyncFolder(dir_)); !step.status.ok()) return step;
    // Step 4: the installation is done once its journal is gone from the
    // disk; a request to end the program now comes too late to stop it.
    // A failure to put its removal on the disk changes nothing of that: a
    // journal that comes back after a power cut puts back a whole season.
    const std::string journal = JournalPathIn(dir_);
    if (Status removed = files_.DeleteFile(journal); !removed.ok()) return {journal, removed};
    static_cast<void>(files_.SyncFolder(dir_));
    return {journal, Status::Ok()};
  }

  // What is left of the old files once the installation is done; what
  // stays is removed by the next recovery.
  void RemoveOldFiles() {
    for (const FileChange& change : changes_.files)
      if (change.existed)
        static_cast<void>(RemoveFile(files_, OldFilePath(PathOf(change, dir_, files_))));
    static_cast<void>(files_.SyncFolder(CircuitsDirIn(dir_)));
    static_cast<void>(files_.SyncFolder(dir_));
  }

  bool journalPlaced() const { return journalPlaced_; }

 private:
  Step Stop(const std::string& path, Status status) const {
    if (status.ok() && interruption_.Pending() != 0) status = Status::Failure(kInterrupted);
    return {path, std::move(status)};
  }

  Step Replace(const FileChange& change) {
    const std::string path = PathOf(change, dir_, files_);
    Step step;
    if (change.existed)
      if (step = Stop(path, files_.RenameFile(path, OldFilePath(path))); !step.status.ok())
        return step;
    if (change.after)
      if (step = Stop(path, files_.RenameFile(NewFilePath(path), path)); !step.status.ok())
        return step;
    return step;
  }

  const Changes& changes_;
  const std::string& dir_;
  FileSystem& files_;
  const platform::InterruptionGuard& interruption_;
  bool journalPlaced_ = false;
};

// Removes the journal of an installation that put everything back. A
// journal that stays is harmless: it puts back the same files again.
void RemoveJournal(const std::string& GameDir, FileSystem& files) {
  const std::string journal = JournalPathIn(GameDir);
  // It may be gone already, when its own write failed early or when the failure came after
  // WriteChanges had deleted it.
  if (!files.IsFile(journal)) return;
  if (files.DeleteFile(journal).ok()) static_cast<void>(files.SyncFolder(GameDir));
}

}  // namespace

WriteOutcome WriteUnderJournal(const Changes& changes, const std::string& GameDir,
                               FileSystem& files) {
  const platform::InterruptionGuard interruption;
  Writer writer(changes, GameDir, files, interruption);
  Step failed = writer.Prepare();
  if (failed.status.ok()) failed = writer.Change();
  WriteOutcome outcome;
  if (failed.status.ok()) {
    writer.RemoveOldFiles();
    return outcome;
  }

  // Until its journal is in place nothing changed, and what was written
  // beside the files goes; a journal at its name that is not this one's
  // (damaged, which a season put back replaces) is left alone.
  std::vector<UnrestoredFile> unrestored;
  if (writer.journalPlaced()) {
    unrestored = PutBack(EntriesOf(changes), GameDir, files);
    if (unrestored.empty()) RemoveJournal(GameDir, files);
  } else {
    for (const FileChange& change : changes.files)
      if (change.after)
        static_cast<void>(RemoveFile(files, NewFilePath(PathOf(change, GameDir, files))));
    static_cast<void>(RemoveFile(files, JournalDraftPathIn(GameDir)));
  }
  const std::string journal = JournalPathIn(GameDir);
  outcome.interruption = interruption.Pending();
  if (outcome.interruption != 0) {
    outcome.status = Status::Failure(InterruptedMessage(unrestored, GameDir, journal));
  } else {
    const std::string reason = failed.path == GameExePathIn(GameDir)
                                   ? ExeWriteReason(failed.status.error())
                                   : failed.status.error();
    outcome.status =
        Status::Failure(WriteFailedMessage(failed.path, reason, unrestored, GameDir, journal));
  }
  return outcome;
}

}  // namespace pitboard
