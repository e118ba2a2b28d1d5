#include "game/installer.h"

#include <utility>

#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/journal_put_back.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "game/verified_write.h"
#include "platform/file_lock.h"
#include "platform/interruption.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

const char* const kInterrupted = "interrupted";

// The file whose write failed, and the system's reason.
struct Step {
  std::string path;
  Status status;
};

// What the plan changes, in the order it writes them: gp2.exe first, the
// file most likely to refuse (the running game holds it), then the track
// files.
JournalEntries JournalOf(const InstallationPlan& plan) {
  JournalEntries entries;
  entries.push_back({JournalEntry::Kind::kExeBytes, 0, plan.offsets.lapTable, plan.lapTableBefore});
  entries.push_back(
      {JournalEntry::Kind::kExeBytes, 0, plan.offsets.nameRegion, plan.nameRegionBefore});
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const auto& track = plan.trackFiles[slot];
    if (!track.bytes) continue;
    const int number = static_cast<int>(slot) + 1;
    if (track.before)
      entries.push_back({JournalEntry::Kind::kTrackFile, number, 0, *track.before});
    else
      entries.push_back({JournalEntry::Kind::kNoTrackFile, number, 0, {}});
  }
  return entries;
}

// Writes the plan under its journal. begun counts the journal's entries
// whose change has been tried, which a failure puts back. Stops at the
// first failure, or after the operation during which a request to end the
// program came, and returns it; a success returns an ok status.
Step WritePlan(const InstallationPlan& plan, const std::string& GameDir,
               const JournalEntries& entries, std::size_t& begun, FileSystem& files,
               const platform::InterruptionGuard& interruption) {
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

  // gp2.exe is patched in place: 3,008 bytes of a 5.7 MB file, its
  // attributes and links kept, and the journal holds what they were.
  begun = 1;
  if (step = stop(plan.exePath,
                  WriteBytesVerified(files, plan.exePath, plan.offsets.lapTable, plan.lapTable));
      !step.status.ok())
    return step;
  begun = 2;
  if (step = stop(plan.exePath, WriteBytesVerified(files, plan.exePath, plan.offsets.nameRegion,
                                                   plan.nameRegion));
      !step.status.ok())
    return step;
  if (step = stop(plan.exePath, files.SyncFile(plan.exePath)); !step.status.ok()) return step;

  for (std::size_t i = 2; i < entries.size(); ++i) {
    begun = i + 1;
    const int slot = entries[i].slot;
    const std::string& bytes = *plan.trackFiles[static_cast<std::size_t>(slot) - 1].bytes;
    if (step = stop(F1CT(GameDir, slot), ReplaceTrackFile(files, GameDir, slot, bytes));
        !step.status.ok())
      return step;
  }
  const std::string circuits = CircuitsDirIn(GameDir);
  if (step = stop(circuits, files.SyncFolder(circuits)); !step.status.ok()) return step;

  // The installation is done once its journal is gone from the disk.
  if (step = stop(journal, files.DeleteFile(journal)); !step.status.ok()) return step;
  return stop(journal, files.SyncFolder(GameDir));
}

// Removes the journal of an installation that put everything back. A
// journal that stays is harmless: a whole one puts back the same bytes
// again, a cut-off one is removed, by the next recovery.
void RemoveJournal(const std::string& GameDir, FileSystem& files) {
  const std::string journal = JournalPathIn(GameDir);
  if (!files.IsFile(journal)) return;
  if (files.DeleteFile(journal).ok()) static_cast<void>(files.SyncFolder(GameDir));
}

}  // namespace

InstallResult PlanInstallation(const std::vector<std::string>& newSet, const GameFolder& game,
                               const Language& language, TrackInfo& current,
                               const FileSystem& files) {
  return MakeInstallationPlan(newSet, game, language, current, files).result;
}

InstallResult InstallSet(const std::vector<std::string>& newSet, const GameFolder& game,
                         const Language& language, TrackInfo& current, FileSystem& files) {
  const OperationScope operation;
  InstallResult refused;
  // From the plan to the end, no other installation writes here; what the
  // plan reads to put back is what this one replaces.
  const platform::LockAttempt lock = platform::TryLockFile(LockPathIn(game.GameDir));
  if (!lock.lock) {
    refused.status =
        Status::Failure(lock.heldElsewhere ? AnotherInstallationMessage(game.GameDir)
                                           : NotLockedMessage(game.GameDir, lock.status.error()));
    return refused;
  }
  const RecoveryResult recovery = RecoverLockedGameFolder(game.GameDir, files);
  if (recovery.outcome == RecoveryResult::Outcome::kFailed) {
    refused.status = Status::Failure(recovery.message);
    return refused;
  }

  InstallationPlan plan = MakeInstallationPlan(newSet, game, language, current, files);
  plan.result.recovery = recovery.message;
  if (!plan.result.status.ok()) return std::move(plan.result);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string fresh = NewTrackFilePath(game.GameDir, slot);
    if (plan.trackFiles[static_cast<std::size_t>(slot) - 1].bytes && files.IsFile(fresh)) {
      plan.result.status = Status::Failure(InTheWayMessage(fresh));
      return std::move(plan.result);
    }
  }

  const JournalEntries entries = JournalOf(plan);
  std::size_t begun = 0;
  const platform::InterruptionGuard interruption;
  const Step failed = WritePlan(plan, game.GameDir, entries, begun, files, interruption);
  if (!failed.status.ok()) {
    const std::vector<UnrestoredFile> unrestored = PutBack(entries, begun, game.GameDir, files);
    if (unrestored.empty()) RemoveJournal(game.GameDir, files);
    const std::string journal = JournalPathIn(game.GameDir);
    plan.result.interruption = interruption.Pending();
    if (plan.result.interruption != 0) {
      plan.result.status = Status::Failure(InterruptedMessage(unrestored, journal));
    } else {
      const std::string reason = failed.path == plan.exePath ? ExeWriteReason(failed.status.error())
                                                             : failed.status.error();
      plan.result.status =
          Status::Failure(WriteFailedMessage(failed.path, reason, unrestored, journal));
    }
    return std::move(plan.result);
  }

  // Every track file written was read back equal to its bytes.
  std::array<const std::string*, kSlotCount> written{};
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (plan.trackFiles[slot].bytes) written[slot] = &*plan.trackFiles[slot].bytes;
  // Named in the edition whose layout was written, that of gp2.exe now.
  Language naming = language;
  naming.edition = plan.result.edition;
  TrackInfo listing = current;
  plan.result.installed = ReadActualSet(game.GameDir, listing, naming, files, written);
  return std::move(plan.result);
}

}  // namespace pitboard
