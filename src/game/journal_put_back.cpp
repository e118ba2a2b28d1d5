#include "game/journal_put_back.h"

#include <algorithm>

#include "game/game_folder.h"
#include "game/patch_layout.h"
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
  std::string now;
  if (files.ReadBytes(exe, entry.offset, entry.before.size(), now).ok() && now == entry.before)
    return Status::Ok();
  // Never past the end: the journal may only restore bytes that were there.
  const std::optional<std::uint64_t> length = files.FileLength(exe);
  if (!length) return Status::Failure("its length cannot be read");
  if (entry.offset > *length || entry.before.size() > *length - entry.offset)
    return Status::Failure("the journal names bytes past its end");
  return WriteBytesVerified(files, exe, entry.offset, entry.before);
}

bool Existed(const JournalEntry& entry) {
  return entry.kind == JournalEntry::Kind::kTrackFile ||
         entry.kind == JournalEntry::Kind::kKeptFile;
}

// The file as it was: its kept copy renamed back over it, or, when none is
// kept, the file itself (the installation never moved it) left alone.
Status PutBackFile(FileSystem& files, const std::string& path, const JournalEntry& entry,
                   bool& changed) {
  if (!Existed(entry)) {
    const bool there = files.IsFile(path);
    Status removed = RemoveFile(files, path);
    changed = there && removed.ok();
    return removed;
  }
  const std::string old = OldFilePath(path);
  EntryKind kind = EntryKind::Absent;
  if (Status examined = files.ExamineEntry(old, kind); !examined.ok()) return examined;
  if (kind == EntryKind::RegularFile) {
    // Back under the name it had, in the letters of the old file's name.
    const std::string spelt = files.PathAsOnDisk(old);
    const std::string back = spelt.substr(0, spelt.size() - (old.size() - path.size()));
    Status renamed = files.RenameFile(old, back);
    changed = renamed.ok();
    return renamed;
  }
  if (kind != EntryKind::Absent)
    return Status::Failure(old + " is " + EntryKindText(kind) + ", not the file kept");
  if (!files.IsFile(path)) return Status::Failure("neither it nor " + old + " is there");
  return Status::Ok();
}

}  // namespace

Status RemoveFile(FileSystem& files, const std::string& path) {
  EntryKind kind = EntryKind::Absent;
  if (Status examined = files.ExamineEntry(path, kind); !examined.ok()) return examined;
  if (kind == EntryKind::Absent) return Status::Ok();
  // A link (dangling too), a pipe or a device planted at one of our names
  // is replaced, unopened, by a new empty file, which then goes.
  if (kind != EntryKind::RegularFile && kind != EntryKind::Folder)
    if (Status replaced = files.WriteFile(path, std::string()); !replaced.ok()) return replaced;
  Status status = files.DeleteFile(path);
  if (status.ok() && files.ExamineEntry(path, kind).ok() && kind != EntryKind::Absent)
    status = Status::Failure("the file is still there");
  return status;
}

std::vector<UnrestoredFile> PutBack(const JournalEntries& entries, const std::string& GameDir,
                                    FileSystem& files) {
  std::vector<UnrestoredFile> unrestored;
  const std::string exe = GameExePathIn(GameDir);
  // What was put back is put on the disk; a sync matters only for that. A
  // new file that cannot be removed leaves the season whole: the next
  // recovery removes it.
  bool exeWritten = false, circuitsChanged = false, folderChanged = false;
  for (std::size_t i = entries.size(); i-- > 0;) {
    const JournalEntry& entry = entries[i];
    if (entry.kind == JournalEntry::Kind::kExeBytes) {
      const Status status = PutBackExeBytes(files, exe, entry);
      exeWritten = exeWritten || status.ok();
      Note(unrestored, exe, status);
      continue;
    }
    const std::string path = PathOf(entry, GameDir);
    bool changed = false;
    const Status status = PutBackFile(files, path, entry, changed);
    if (files.IsFile(NewFilePath(path)) && RemoveFile(files, NewFilePath(path)).ok())
      changed = true;
    const bool track = entry.kind == JournalEntry::Kind::kTrackFile ||
                       entry.kind == JournalEntry::Kind::kNoTrackFile;
    (track ? circuitsChanged : folderChanged) |= changed;
    Note(unrestored, path, status);
  }
  if (exeWritten) Note(unrestored, exe, files.SyncFile(exe));
  if (circuitsChanged)
    Note(unrestored, CircuitsDirIn(GameDir), files.SyncFolder(CircuitsDirIn(GameDir)));
  if (folderChanged) Note(unrestored, GameDir, files.SyncFolder(GameDir));
  return unrestored;
}

std::vector<std::string> WorkingNames(const std::string& GameDir) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    names.push_back(NewFilePath(F1CT(GameDir, slot)));
    names.push_back(OldFilePath(F1CT(GameDir, slot)));
  }
  for (const KeptSeason season : {KeptSeason::kOriginal, KeptSeason::kUndo}) {
    names.push_back(NewFilePath(KeptSeasonPath(GameDir, season)));
    names.push_back(OldFilePath(KeptSeasonPath(GameDir, season)));
  }
  names.push_back(JournalDraftPathIn(GameDir));
  return names;
}

std::vector<UnrestoredFile> RemoveWorkingFiles(const std::string& GameDir, FileSystem& files) {
  std::vector<UnrestoredFile> stayed;
  bool removed = false;
  for (const std::string& name : WorkingNames(GameDir)) {
    EntryKind kind = EntryKind::Absent;
    if (files.ExamineEntry(name, kind).ok() && kind == EntryKind::Absent) continue;
    const Status status = RemoveFile(files, name);
    removed = removed || status.ok();
    Note(stayed, name, status);
  }
  if (removed) {
    static_cast<void>(files.SyncFolder(CircuitsDirIn(GameDir)));
    static_cast<void>(files.SyncFolder(GameDir));
  }
  return stayed;
}

}  // namespace pitboard
