#include "game/journal_put_back.h"

#include <algorithm>

#include "game/game_folder.h"
#include "game/verified_write.h"

namespace pitboard {
namespace {

void Note(std::vector<UnrestoredFile>& unrestored, const std::string& path, const Status& status) {
  if (status.ok()) return;
  // gp2.exe has two places; the player needs to hear of it once.
  const bool listed = std::any_of(unrestored.begin(), unrestored.end(),
                                  [&](const UnrestoredFile& file) { return file.path == path; });
  if (!listed) unrestored.push_back({path, status.error()});
}

Status PutBackExeBytes(FileSystem& files, const std::string& exe, const JournalEntry& entry) {
  // Never past the end: the journal may only restore bytes that were there.
  const std::optional<std::uint64_t> length = files.FileLength(exe);
  if (!length) return Status::Failure("its length cannot be read");
  if (entry.offset > *length || entry.before.size() > *length - entry.offset)
    return Status::Failure("the journal names bytes past its end");
  return WriteBytesVerified(files, exe, entry.offset, entry.before);
}

// Whether the place still holds what it held before: a change that failed
// before any byte went out (a medium gone, a read-only file that never
// opened) changed nothing, and there is nothing to put back.
bool StillAsBefore(const FileSystem& files, const std::string& path, const JournalEntry& entry) {
  const bool wholeFile = entry.kind != JournalEntry::Kind::kExeBytes;
  std::string now;
  // One byte more than before shows a whole file that came out longer.
  const std::uint64_t count = wholeFile ? entry.before.size() + 1 : entry.before.size();
  return files.ReadBytes(path, wholeFile ? 0 : entry.offset, count, now).ok() &&
         now == entry.before;
}

bool IsExe(const JournalEntry& entry) { return entry.kind == JournalEntry::Kind::kExeBytes; }

bool Removes(const JournalEntry& entry) {
  return entry.kind == JournalEntry::Kind::kNoTrackFile ||
         entry.kind == JournalEntry::Kind::kNoKeptFile;
}

}  // namespace

Status RemoveFile(FileSystem& files, const std::string& path) {
  if (!files.IsFile(path)) return Status::Ok();
  Status status = files.DeleteFile(path);
  if (status.ok() && files.IsFile(path)) status = Status::Failure("the file is still there");
  return status;
}

std::string PathOf(const JournalEntry& entry, const std::string& GameDir) {
  switch (entry.kind) {
    case JournalEntry::Kind::kExeBytes:
      return GameExePathIn(GameDir);
    case JournalEntry::Kind::kTrackFile:
    case JournalEntry::Kind::kNoTrackFile:
      return F1CT(GameDir, entry.slot);
    case JournalEntry::Kind::kKeptFile:
    case JournalEntry::Kind::kNoKeptFile:
      break;
  }
  return KeptSeasonPath(GameDir, static_cast<KeptSeason>(entry.slot));
}

Status ReplaceFile(FileSystem& files, const std::string& path, const std::string& bytes) {
  const std::string fresh = path + ".pitboard-new";
  Status status = WriteFileVerified(files, fresh, bytes);
  if (status.ok()) status = files.SyncFile(fresh);
  if (status.ok()) status = files.RenameFile(fresh, path);
  return status;
}

Status ReplaceTrackFile(FileSystem& files, const std::string& GameDir, int slot,
                        const std::string& bytes) {
  return ReplaceFile(files, F1CT(GameDir, slot), bytes);
}

std::vector<UnrestoredFile> PutBack(const JournalEntries& entries, std::size_t count,
                                    const std::string& GameDir, FileSystem& files) {
  std::vector<UnrestoredFile> unrestored;
  const std::string exe = GameExePathIn(GameDir);
  // What was put back is put on the disk; a sync matters only for that.
  bool exeWritten = false;
  bool circuitsChanged = false;
  bool folderChanged = false;
  for (std::size_t i = std::min(count, entries.size()); i-- > 0;) {
    const JournalEntry& entry = entries[i];
    if (!Removes(entry) && StillAsBefore(files, PathOf(entry, GameDir), entry)) continue;
    switch (entry.kind) {
      case JournalEntry::Kind::kExeBytes: {
        const Status status = PutBackExeBytes(files, exe, entry);
        exeWritten = exeWritten || status.ok();
        Note(unrestored, exe, status);
        break;
      }
      case JournalEntry::Kind::kTrackFile:
      case JournalEntry::Kind::kNoTrackFile:
      case JournalEntry::Kind::kKeptFile:
      case JournalEntry::Kind::kNoKeptFile: {
        const std::string path = PathOf(entry, GameDir);
        const Status status =
            Removes(entry) ? RemoveFile(files, path) : ReplaceFile(files, path, entry.before);
        const bool track = entry.kind == JournalEntry::Kind::kTrackFile ||
                           entry.kind == JournalEntry::Kind::kNoTrackFile;
        (track ? circuitsChanged : folderChanged) |= status.ok();
        Note(unrestored, path, status);
        break;
      }
    }
  }
  // A new track file that was being written when the writing stopped.
  for (std::size_t i = 0; i < std::min(count, entries.size()); ++i) {
    if (IsExe(entries[i])) continue;
    const std::string path = PathOf(entries[i], GameDir);
    Note(unrestored, path, RemoveFile(files, path + ".pitboard-new"));
  }
  if (exeWritten) Note(unrestored, exe, files.SyncFile(exe));
  if (circuitsChanged)
    Note(unrestored, CircuitsDirIn(GameDir), files.SyncFolder(CircuitsDirIn(GameDir)));
  if (folderChanged) Note(unrestored, GameDir, files.SyncFolder(GameDir));
  return unrestored;
}

}  // namespace pitboard
