/*
 * Turns a kept season back into the game's present state by building a list of changes and writing
 * them as a journaled installation. RestoreSeason holds the folder's lock throughout, runs
 * recovery, identifies the edition, then decodes the kept season and checks it with FitsTheGame.
 * It pairs each entry with the state read now, keeps that state, and only then writes. Each
 * refusal before the write returns through Refused, so the result carries just a message.
 */
#include "game/season_restore.h"

#include "game/installation_messages.h"
#include "game/journaled_write.h"
#include "game/recovery.h"
#include "platform/file_lock.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

// A kept season holds gp2.exe's two places at the edition's offsets, then
// the 16 track files in order.
bool FitsTheGame(const JournalEntries& kept, const PatchOffsets& offsets) {
  if (kept.size() != 2 + static_cast<std::size_t>(kSlotCount)) return false;
  if (kept[0].kind != JournalEntry::Kind::kExeBytes || kept[0].offset != offsets.lapTable ||
      kept[0].before.size() != kLapTableSize)
    return false;
  if (kept[1].kind != JournalEntry::Kind::kExeBytes || kept[1].offset != offsets.nameRegion ||
      kept[1].before.size() != kNameTableSize)
    return false;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Entries 0 and 1 are the places in gp2.exe, so slot 1 is at index 2 and slot 16 at index 17.
    const JournalEntry& entry = kept[static_cast<std::size_t>(slot) + 1];
    if (entry.slot != slot || (entry.kind != JournalEntry::Kind::kTrackFile &&
                               entry.kind != JournalEntry::Kind::kNoTrackFile))
      return false;
  }
  return true;
}

InstallResult Refused(std::string message) {
  InstallResult result;
  result.status = Status::Failure(std::move(message));
  return result;
}

}  // namespace

InstallResult RestoreSeason(KeptSeason season, const GameFolder& game, const Language& language,
                            TrackInfo& current, FileSystem& files) {
  const OperationScope operation;
  // The lock is held until this function returns, early refusals included.
  const platform::LockAttempt lock = platform::TryLockFile(LockPathIn(game.GameDir));
  if (!lock.lock)
    return Refused(lock.heldElsewhere ? AnotherInstallationMessage(game.GameDir)
                                      : NotLockedMessage(game.GameDir, lock.status.error()));
  // Recovery comes before anything is read, since it may change the files that the state below is
  // taken from.
  const RecoveryResult recovery = RecoverLockedGameFolder(game.GameDir, files);
  if (recovery.outcome == RecoveryResult::Outcome::kFailed) return Refused(recovery.message);

  const OpenedGameFolder opened = OpenGameFolder(game.GameDir, game.GameEdition, files);
  const std::string& exe = opened.game.GameExePath;
  if (!opened.exeFound) return Refused(ExeMissingMessage(exe));
  if (!opened.exeSize) return Refused(ExeUnreadableMessage(exe, "its size cannot be read"));
  if (!opened.editionKnown) return Refused(ExeSizeUnknownMessage(exe, *opened.exeSize));
  const PatchOffsets offsets = PatchOffsetsOf(opened.game.GameEdition);

  const std::string path = KeptSeasonPath(game.GameDir, season);
  if (!files.IsFile(path)) return Refused(NothingKeptMessage(path, season == KeptSeason::kUndo));
  std::string bytes;
  // At most 64 MiB are accepted; a longer file is refused as unreadable.
  const Status read = ReadWholeFile(files, path, 64u << 20, bytes);
  if (!read.ok()) return Refused(KeptUnreadableMessage(path, read.error()));
  const std::optional<JournalEntries> kept = DecodeJournal(bytes);
  if (!kept || !FitsTheGame(*kept, offsets))
    return Refused(KeptUnreadableMessage(path, "it is damaged, or of another edition of GP2"));

  JournalEntries now;
  Status state = ReadSeasonState(game.GameDir, offsets, files, {}, now);
  if (!state.ok()) return Refused(SeasonNotKeptMessage(game.GameDir, state.error()));
  std::vector<Change> changes;
  // Pairing by index relies on ReadSeasonState giving the order that FitsTheGame checked: two
  // places in the exe, then the slots.
  for (std::size_t i = 0; i < now.size(); ++i) {
    const JournalEntry& target = (*kept)[i];
    std::optional<std::string> after;
    // No value means that the slot ends without a track file, which differs from a file of no
    // bytes.
    if (target.kind != JournalEntry::Kind::kNoTrackFile) after = target.before;
    changes.push_back({now[i], std::move(after)});
  }
  // The season to restore is already in memory, so replacing the one to undo cannot lose it, even
  // when both are the same.
  state = KeepSeasonChanges(game.GameDir, now, files, changes);
  if (!state.ok()) return Refused(SeasonNotKeptMessage(game.GameDir, state.error()));

  const WriteOutcome outcome = WriteUnderJournal(changes, game.GameDir, files);
  InstallResult result;
  result.edition = opened.game.GameEdition;
  result.recovery = recovery.message;
  result.interruption = outcome.interruption;
  result.status = outcome.status;
  // A failed write still reports the edition, the recovery message and the interruption, but no
  // installed set.
  if (!result.status.ok()) return result;
  // The names are read for the edition found in the folder, on a copy, so the caller's language
  // stays as it was.
  Language naming = language;
  naming.edition = result.edition;
  result.installed = ReadActualSet(game.GameDir, current, naming, files);
  return result;
}

}  // namespace pitboard
