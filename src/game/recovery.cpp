#include "game/recovery.h"

#include "game/game_folder.h"
#include "game/installation_limits.h"
#include "game/installation_messages.h"
#include "game/journal_put_back.h"
#include "game/patch_layout.h"
#include "game/rollback_journal.h"
#include "platform/file_lock.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

RecoveryResult Result(RecoveryResult::Outcome outcome, std::string message) {
  return {outcome, std::move(message)};
}

bool Present(const FileSystem& files, const std::string& path) {
  EntryKind kind = EntryKind::Absent;
  return !files.ExamineEntry(path, kind).ok() || kind != EntryKind::Absent;
}

// gp2.exe's entries lie exactly at the places that an installation patches
// in the edition of gp2.exe's size.
bool FitsTheGame(const JournalEntries& entries, const std::string& GameDir,
                 const FileSystem& files) {
  bool exeNamed = false;
  for (const JournalEntry& entry : entries)
    exeNamed = exeNamed || entry.kind == JournalEntry::Kind::kExeBytes;
  if (!exeNamed) return true;
  const OpenedGameFolder opened = OpenGameFolder(GameDir, Edition::English, files);
  if (!opened.editionKnown) return false;
  const PatchOffsets offsets = PatchOffsetsOf(opened.game.GameEdition);
  for (const JournalEntry& entry : entries) {
    if (entry.kind != JournalEntry::Kind::kExeBytes) continue;
    const bool lapTable = entry.offset == offsets.lapTable && entry.before.size() == kLapTableSize;
    const bool nameRegion =
        entry.offset == offsets.nameRegion && entry.before.size() == kNameTableSize;
    if (!lapTable && !nameRegion) return false;
  }
  return true;
}

// No journal: what an installation left beside the files before its
// journal was in place, or after it was gone, changed nothing of the season.
RecoveryResult RemoveLeftovers(const std::string& GameDir, FileSystem& files) {
  bool begun = false;  // new files: an installation that never came to change anything
  for (const std::string& name : WorkingNames(GameDir))
    if (name.ends_with(".pitboard-new") && Present(files, name)) begun = true;
  const std::vector<UnrestoredFile> stayed = RemoveWorkingFiles(GameDir, files);
  if (!stayed.empty())
    return Result(RecoveryResult::Outcome::kFailed,
                  RecoveryFailedMessage(GameDir, stayed, JournalPathIn(GameDir)));
  if (begun) return Result(RecoveryResult::Outcome::kDiscarded, DiscardedMessage(GameDir));
  return {};
}

}  // namespace

RecoveryResult RecoverLockedGameFolder(const std::string& GameDir, FileSystem& files) {
  using Outcome = RecoveryResult::Outcome;
  const std::string journal = JournalPathIn(GameDir);
  EntryKind kind = EntryKind::Absent;
  if (const Status examined = files.ExamineEntry(journal, kind); !examined.ok())
    return Result(Outcome::kFailed, JournalUnreadableMessage(journal, examined.error()));
  if (kind == EntryKind::Absent) return RemoveLeftovers(GameDir, files);

  // A journal at its name was whole when it was put there: one that fails
  // a check is damage, and is neither trusted nor removed. Its length is
  // looked at before anything of it is read.
  auto damaged = [&](const std::string& reason) {
    return Result(Outcome::kDamaged, DamagedJournalMessage(GameDir, journal, reason));
  };
  if (kind != EntryKind::RegularFile)
    return damaged(std::string("it is ") + EntryKindText(kind) + ", not a file");
  const std::optional<std::uint64_t> length = files.FileLength(journal);
  if (!length)
    return Result(Outcome::kFailed, JournalUnreadableMessage(journal, "its length cannot be read"));
  if (*length > kMaxJournalBytes)
    return damaged(std::to_string(*length) + " bytes, more than any installation writes");
  std::string bytes;
  const Status read = ReadWholeFile(files, journal, kMaxJournalBytes, bytes);
  if (!read.ok()) return Result(Outcome::kFailed, JournalUnreadableMessage(journal, read.error()));
  const std::optional<JournalEntries> entries = DecodeJournal(bytes);
  if (!entries) return damaged("its checks fail");
  if (!FitsTheGame(*entries, GameDir, files))
    return damaged("it names places of gp2.exe that no installation writes");

  const std::vector<UnrestoredFile> unrestored = PutBack(*entries, GameDir, files);
  if (!unrestored.empty())
    return Result(Outcome::kFailed, RecoveryFailedMessage(GameDir, unrestored, journal));

  // Only once everything is back on the disk does the journal go.
  Status removed = files.DeleteFile(journal);
  if (removed.ok()) removed = files.SyncFolder(GameDir);
  if (!removed.ok())
    return Result(Outcome::kFailed,
                  RecoveryFailedMessage(GameDir, {{journal, removed.error()}}, journal));
  static_cast<void>(RemoveWorkingFiles(GameDir, files));
  return Result(Outcome::kRecovered, RecoveredMessage(GameDir));
}

void NoteDamagedJournalAgain(const std::string& GameDir, FileSystem& files) {
  const std::string journal = JournalPathIn(GameDir);
  if (files.IsFile(journal)) return;
  // A journal's start alone: cut off, which no whole journal ever is.
  const std::string cut = EncodeJournal({}).substr(0, kRecordHeaderBytes);
  if (files.WriteFile(journal, cut).ok() && files.SyncFile(journal).ok())
    static_cast<void>(files.SyncFolder(GameDir));
}

RecoveryResult RecoverGameFolder(const std::string& GameDir, FileSystem& files) {
  // One operation: the folders probed for the working names are listed once.
  const OperationScope operation;
  // A lock file without a journal is left by an installation that was
  // killed before its journal was written or after it was removed: taking
  // the lock and letting it go removes it.
  bool found = files.IsFile(LockPathIn(GameDir)) || Present(files, JournalPathIn(GameDir));
  for (const std::string& name : WorkingNames(GameDir)) found = found || Present(files, name);
  if (!found) return {};
  const platform::LockAttempt lock = platform::TryLockFile(LockPathIn(GameDir));
  if (!lock.lock) {
    if (!Present(files, JournalPathIn(GameDir))) return {};
    if (lock.heldElsewhere)
      return {RecoveryResult::Outcome::kBusy, AnotherInstallationMessage(GameDir)};
    return {RecoveryResult::Outcome::kFailed,
            JournalUnreadableMessage(JournalPathIn(GameDir),
                                     "the folder cannot be locked: " + lock.status.error())};
  }
  return RecoverLockedGameFolder(GameDir, files);
}

}  // namespace pitboard
