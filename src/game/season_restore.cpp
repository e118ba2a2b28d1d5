/*
 * Replaces the installed season with a kept one as a single journaled write. RestoreSeason sets up
 * the operation and interruption scopes, then RestoreLocked takes the folder's lock, recovers from
 * an earlier journal, reads the kept season and the present state, and passes one Changes list to
 * WriteUnderJournal. Recovery may alter the game's files, so the folder is opened and its state
 * read only afterwards. A refusal before the write returns its message as a failure status.
 */
#include "game/season_restore.h"

#include "game/installation_messages.h"
#include "game/journal_put_back.h"
#include "game/journaled_write.h"
#include "game/kept_season.h"
#include "game/recovery.h"
#include "platform/file_lock.h"
#include "platform/interruption.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

InstallResult Refused(std::string message) {
  InstallResult result;
  result.status = Status::Failure(std::move(message));
  return result;
}

// What putting the kept season back changes: gp2.exe's two places and
// every track file, copied from the season file as it is written.
Changes ChangesOf(const SeasonState& now, const KeptSeasonIndex& kept, const std::string& path) {
  Changes changes;
  changes.exe.push_back({now.offsets.lapTable, now.lapTable, kept.lapTable});
  changes.exe.push_back({now.offsets.nameRegion, now.nameRegion, kept.nameRegion});
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::size_t index = static_cast<std::size_t>(slot) - 1;
    const bool existed = now.trackLengths[index].has_value();
    const auto& track = kept.tracks[index];
    if (!existed && !track) continue;
    // A file present now but absent from the kept season gets existed true and no after; one only
    // in the kept season gets existed false and a range. Slot 3 reads index 2 of both arrays.
    FileChange change{JournalEntry::Kind::kTrackFile, slot, existed, std::nullopt, false};
    if (track)
      change.after = std::vector<FilePiece>{FilePiece::Range(path, track->offset, track->length)};
    changes.files.push_back(std::move(change));
  }
  return changes;
}

// current goes only to ReadActualSet at the end, so a refusal or a failed write leaves it as it
// was.
InstallResult RestoreLocked(KeptSeason season, const GameFolder& game, const Language& language,
                            TrackInfo& current, FileSystem& files) {
  const platform::LockAttempt lock = platform::TryLockFile(LockPathIn(game.GameDir));
  if (!lock.lock)
    return Refused(lock.heldElsewhere ? AnotherInstallationMessage(game.GameDir)
                                      : NotLockedMessage(game.GameDir, lock.status.error()));
  // A damaged journal cannot say what to put back; a whole kept season
  // replaces everything it may have left mixed, so that is the way back.
  const RecoveryResult recovery = RecoverLockedGameFolder(game.GameDir, files);
  // Only kFailed stops here; kDamaged goes on, and its message is kept for a failing write.
  if (recovery.outcome == RecoveryResult::Outcome::kFailed) return Refused(recovery.message);
  const bool damaged = recovery.outcome == RecoveryResult::Outcome::kDamaged;
  // What the damaged journal's installation left beside the files is no
  // way back (the kept seasons are), and would be taken for this one's.
  if (damaged) {
    const std::vector<UnrestoredFile> stayed = RemoveWorkingFiles(game.GameDir, files);
    if (!stayed.empty())
      return Refused(RecoveryFailedMessage(game.GameDir, stayed, JournalPathIn(game.GameDir)));
  }

  // The edition used from here on is the one found in the folder, not the caller's.
  const OpenedGameFolder opened = OpenGameFolder(game.GameDir, game.GameEdition, files);
  const std::string& exe = opened.game.GameExePath;
  if (!opened.exeFound) return Refused(ExeMissingMessage(exe));
  if (!opened.exeSize) return Refused(ExeUnreadableMessage(exe, "its size cannot be read"));
  if (!opened.editionKnown) return Refused(ExeSizeUnknownMessage(exe, *opened.exeSize));
  const PatchOffsets offsets = PatchOffsetsOf(opened.game.GameEdition);

  const std::string path = KeptSeasonPath(game.GameDir, season);
  if (!files.IsFile(path)) return Refused(NothingKeptMessage(path, season == KeptSeason::kUndo));
  // The index gives each track's offset and length in path; the track bytes are read from there
  // during the write.
  KeptSeasonIndex kept;
  if (const Status read = ReadKeptSeason(files, path, offsets, kept); !read.ok())
    return Refused(KeptUnreadableMessage(path, read.error()));

  SeasonState now;
  if (const Status state = ReadSeasonState(game.GameDir, offsets, files, now); !state.ok())
    return Refused(SeasonNotKeptMessage(game.GameDir, state.error()));
  Changes changes = ChangesOf(now, kept, path);
  // The files that keep the present state join the same list, ahead of the track files, so one
  // journal covers both.
  std::vector<FileChange> seasons = KeepSeasonChanges(game.GameDir, now, files);
  changes.files.insert(changes.files.begin(), seasons.begin(), seasons.end());

  const WriteOutcome outcome = WriteUnderJournal(changes, game.GameDir, files);
  InstallResult result;
  result.edition = opened.game.GameEdition;
  // After damage the recovery message is left out here and joined to the error if the write fails.
  result.recovery = damaged ? std::string() : recovery.message;
  result.interruption = outcome.interruption;
  result.status = outcome.status;
  if (!result.status.ok()) {
    if (damaged) {
      NoteDamagedJournalAgain(game.GameDir, files);
      result.status = Status::Failure(result.status.error() + " " + recovery.message);
    }
    return result;
  }
  Language naming = language;
  naming.edition = result.edition;
  result.installed = ReadActualSet(game.GameDir, current, naming, files);
  return result;
}

}  // namespace

InstallResult RestoreSeason(KeptSeason season, const GameFolder& game, const Language& language,
                            TrackInfo& current, FileSystem& files) {
  const OperationScope operation;
  // Held from before the lock is taken until after it is gone.
  const platform::InterruptionGuard interruption;
  InstallResult result = RestoreLocked(season, game, language, current, files);
  // An interruption reported by the write is kept; Pending is asked only when there is none, which
  // also covers one that came outside the write.
  if (result.interruption == 0) result.interruption = interruption.Pending();
  return result;
}

}  // namespace pitboard
