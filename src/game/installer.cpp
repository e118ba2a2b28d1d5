#include "game/installer.h"

#include <utility>

#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/journaled_write.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "platform/file_lock.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

// What the plan changes, in the order it writes them: gp2.exe first, the
// file most likely to refuse (the running game holds it), then the track
// files.
std::vector<Change> ChangesOf(const InstallationPlan& plan) {
  std::vector<Change> changes;
  changes.push_back({{JournalEntry::Kind::kExeBytes, 0, plan.offsets.lapTable, plan.lapTableBefore},
                     plan.lapTable});
  changes.push_back(
      {{JournalEntry::Kind::kExeBytes, 0, plan.offsets.nameRegion, plan.nameRegionBefore},
       plan.nameRegion});
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const auto& track = plan.trackFiles[slot];
    if (!track.bytes) continue;
    const int number = static_cast<int>(slot) + 1;
    if (track.before)
      changes.push_back({{JournalEntry::Kind::kTrackFile, number, 0, *track.before}, track.bytes});
    else
      changes.push_back({{JournalEntry::Kind::kNoTrackFile, number, 0, {}}, track.bytes});
  }
  return changes;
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

  std::vector<Change> changes = ChangesOf(plan);
  // The season as it is now is kept before it is replaced: the track files
  // that the plan replaces it has read already.
  std::vector<std::optional<std::string>> known;
  for (const auto& track : plan.trackFiles)
    known.push_back(track.bytes ? track.before : std::nullopt);
  JournalEntries state;
  Status kept = ReadSeasonState(game.GameDir, plan.offsets, files, known, state);
  if (kept.ok()) kept = KeepSeasonChanges(game.GameDir, state, files, changes);
  if (!kept.ok()) {
    plan.result.status = Status::Failure(SeasonNotKeptMessage(game.GameDir, kept.error()));
    return std::move(plan.result);
  }

  const WriteOutcome outcome = WriteUnderJournal(changes, game.GameDir, files);
  plan.result.interruption = outcome.interruption;
  if (!outcome.status.ok()) {
    plan.result.status = outcome.status;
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
