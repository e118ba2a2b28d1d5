#include "files/track_list.h"

namespace pitboard {
namespace {

// Tried in turn for the file that takes the new list before it replaces the
// old one.
constexpr int kSpareNameAttempts = 100;

// A save refused before anything was written; reason is a sentence.
Status SaveRefused(const std::string& path, const std::string& reason) {
  return Status::Failure("The track list '" + path + "' cannot be saved. " + reason);
}

// A save that the system did not carry out; reason is the system's.
Status SaveFailed(const std::string& path, const std::string& reason) {
  return Status::Failure("The track list '" + path + "' cannot be saved: " + reason + ".");
}

// A name beside path that no entry has yet (not even a link or a pipe,
// which the new file would replace).
std::optional<std::string> SpareNameBeside(const std::string& path, const FileSystem& files) {
  for (int attempt = 0; attempt < kSpareNameAttempts; ++attempt) {
    std::string candidate = path + ".new";
    if (attempt > 0) candidate += std::to_string(attempt);
    EntryKind kind = EntryKind::Other;
    if (files.ExamineEntry(candidate, kind).ok() && kind == EntryKind::Absent) return candidate;
  }
  return std::nullopt;
}

// A failed step's message; what it left of the new file is removed (the
// old list is untouched), and a new file that stays behind is named too.
Status SaveFailedDiscarding(const std::string& path, const std::string& reason,
                            const std::string& spare, FileSystem& files) {
  Status failed = SaveFailed(path, reason);
  if (!files.IsFile(spare)) return failed;
  const Status discarded = files.DeleteFile(spare);
  if (discarded.ok()) return failed;
  return Status::Failure(failed.error() + " The unfinished file '" + spare +
                         "' could not be removed: " + discarded.error() + ".");
}

// Why what is at a list's path is not replaced by the list: a sentence.
std::string NotAListReason(EntryKind kind) {
  const std::string what = kind == EntryKind::Other ? std::string("It is not a regular file")
                                                    : std::string("It is ") + EntryKindText(kind) +
                                                          ", not a regular file";
  return what + "; a track list is saved only over a regular file or under a new name.";
}

}  // namespace

Status SaveTrackList(const std::string& path, const std::vector<std::string>& paths,
                     FileSystem& files) {
  if (path.empty()) return Status::Failure("The track list cannot be saved without a file name.");
  std::string bytes;
  const Status valid = EncodeCheckedTrackList(paths, bytes);
  if (!valid.ok()) return SaveRefused(path, valid.error());

  // Only a regular file is replaced: a pipe, a device or a socket is no
  // list of the player's, a link would be replaced rather than the file it
  // names, and neither blocks the save (nothing is opened to look).
  EntryKind kind = EntryKind::Absent;
  const Status examined = files.ExamineEntry(path, kind);
  if (!examined.ok()) return SaveFailed(path, examined.error());
  if (kind != EntryKind::Absent && kind != EntryKind::RegularFile)
    return SaveRefused(path, NotAListReason(kind));

  const std::optional<std::string> spare = SpareNameBeside(path, files);
  if (!spare) return SaveRefused(path, "No free name was found beside it for the new file.");

  const Status written = files.WriteFile(*spare, bytes);
  if (!written.ok()) return SaveFailedDiscarding(path, written.error(), *spare, files);
  const Status renamed = files.RenameFile(*spare, path);
  if (!renamed.ok()) return SaveFailedDiscarding(path, renamed.error(), *spare, files);
  return Status::Ok();
}

}  // namespace pitboard
