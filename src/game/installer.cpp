#include "game/installer.h"

#include <utility>

#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/journaled_write.h"
#include "game/kept_season.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "platform/file_lock.h"
#include "platform/interruption.h"
#include "platform/operation_scope.h"

namespace pitboard {

namespace {

// What the plan changes: gp2.exe's two places and the track files, each
// copied from its source as it is written.
Changes ChangesOf(const InstallationPlan& plan) {
  Changes changes;
  changes.exe.push_back({plan.offsets.lapTable, plan.lapTableBefore, plan.lapTable});
  changes.exe.push_back({plan.offsets.nameRegion, plan.nameRegionBefore, plan.nameRegion});
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const auto& track = plan.trackFiles[slot];
    if (!track.copy) continue;
    // The copy must still begin as the plan read it, which named the slot.
    std::vector<FilePiece> pieces;
    const std::uint64_t head = track.copy->head.size();
    pieces.push_back(FilePiece::Bytes(track.copy->head));
    pieces.push_back(FilePiece::Range(track.copy->from, head, track.copy->length - head));
    changes.files.push_back(
        {JournalEntry::Kind::kTrackFile, static_cast<int>(slot) + 1, track.existed, pieces});
  }
  return changes;
}

// The installation under the lock; the lock goes when it returns.
InstallResult InstallLocked(const std::vector<std::string>& newSet, const GameFolder& game,
                            const Language& language, TrackInfo& current, FileSystem& files) {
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
  if (recovery.outcome == RecoveryResult::Outcome::kFailed ||
      recovery.outcome == RecoveryResult::Outcome::kDamaged) {
    refused.status = Status::Failure(recovery.message);
    return refused;
  }

  InstallationPlan plan = MakeInstallationPlan(newSet, game, language, current, files);
  plan.result.recovery = recovery.message;
  if (!plan.result.status.ok()) return std::move(plan.result);

  Changes changes = ChangesOf(plan);
  // The season as it is now is kept before it is replaced.
  SeasonState state;
  const Status kept = ReadSeasonState(game.GameDir, plan.offsets, files, state);
  if (!kept.ok()) {
    plan.result.status = Status::Failure(SeasonNotKeptMessage(game.GameDir, kept.error()));
    return std::move(plan.result);
  }
  std::vector<FileChange> seasons = KeepSeasonChanges(game.GameDir, state, files);
  changes.files.insert(changes.files.begin(), seasons.begin(), seasons.end());

  const WriteOutcome outcome = WriteUnderJournal(changes, game.GameDir, files);
  plan.result.interruption = outcome.interruption;
  if (!outcome.status.ok()) {
    plan.result.status = outcome.status;
    return std::move(plan.result);
  }
  // Named in the edition whose layout was written, that of gp2.exe now.
  Language naming = language;
  naming.edition = plan.result.edition;
  TrackInfo listing = current;
  plan.result.installed = ReadActualSet(game.GameDir, listing, naming, files);
  return std::move(plan.result);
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
  // Held from before the lock is taken until after it is gone, so that no
  // request to end the program ends it in between without a word.
  const platform::InterruptionGuard interruption;
  InstallResult result = InstallLocked(newSet, game, language, current, files);
  if (result.interruption == 0) result.interruption = interruption.Pending();
  return result;
}

}  // namespace pitboard
