#include "game/recovery.h"

#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/journal_put_back.h"
#include "game/rollback_journal.h"
#include "platform/file_lock.h"

namespace pitboard {
namespace {

// The largest journal: every place of gp2.exe and 16 circuits of the
// largest size, the kept season replaced, with room for their marks.
constexpr std::uint64_t kMaxJournalBytes = 4 * (17 * (kMaxCircuitFileBytes + 64) + 4096);

RecoveryResult Result(RecoveryResult::Outcome outcome, std::string message) {
  return {outcome, std::move(message)};
}

}  // namespace

RecoveryResult RecoverLockedGameFolder(const std::string& GameDir, FileSystem& files) {
  using Outcome = RecoveryResult::Outcome;
  const std::string journal = JournalPathIn(GameDir);
  if (!files.IsFile(journal)) return {};
  std::string bytes;
  const Status read = ReadWholeFile(files, journal, kMaxJournalBytes, bytes);
  if (!read.ok()) return Result(Outcome::kFailed, JournalUnreadableMessage(journal, read.error()));

  const std::optional<JournalEntries> entries = DecodeJournal(bytes);
  std::vector<UnrestoredFile> unrestored;
  if (entries) unrestored = PutBack(*entries, entries->size(), GameDir, files);
  if (!unrestored.empty())
    return Result(Outcome::kFailed, RecoveryFailedMessage(GameDir, unrestored, journal));

  // Only once everything is back on the disk does the journal go.
  Status removed = files.DeleteFile(journal);
  if (removed.ok()) removed = files.SyncFolder(GameDir);
  if (!removed.ok())
    return Result(Outcome::kFailed,
                  RecoveryFailedMessage(GameDir, {{journal, removed.error()}}, journal));
  return entries ? Result(Outcome::kRecovered, RecoveredMessage(GameDir))
                 : Result(Outcome::kDiscarded, DiscardedMessage(GameDir));
}

RecoveryResult RecoverGameFolder(const std::string& GameDir, FileSystem& files) {
  // A lock file without a journal is left by an installation that was
  // killed before its journal was written or after it was removed: taking
  // the lock and letting it go removes it.
  if (!files.IsFile(JournalPathIn(GameDir)) && !files.IsFile(LockPathIn(GameDir))) return {};
  const platform::LockAttempt lock = platform::TryLockFile(LockPathIn(GameDir));
  if (!lock.lock) {
    if (!files.IsFile(JournalPathIn(GameDir))) return {};
    if (lock.heldElsewhere)
      return {RecoveryResult::Outcome::kBusy, AnotherInstallationMessage(GameDir)};
    return {RecoveryResult::Outcome::kFailed,
            JournalUnreadableMessage(JournalPathIn(GameDir),
                                     "the folder cannot be locked: " + lock.status.error())};
  }
  return RecoverLockedGameFolder(GameDir, files);
}

}  // namespace pitboard
