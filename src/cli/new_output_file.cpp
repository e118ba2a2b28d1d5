/*
 * Creates an output file in stages, each run only while the status of the one before is ok: write
 * the spare, sync it, look at the target again, rename, sync the folder. A failure in these stages
 * ends in one block that removes the spare and puts path before the reason. Refusals before the
 * first write return directly, as there is nothing to remove yet.
 */
#include "cli/new_output_file.h"

namespace pitboard::cli {
namespace {

constexpr int kSpareNameAttempts = 100;

// A path that cannot be examined counts as taken, so an error leads to a refusal and not to a
// write.
bool Absent(const std::string& path, const FileSystem& files) {
  EntryKind kind = EntryKind::Absent;
  return files.ExamineEntry(path, kind).ok() && kind == EntryKind::Absent;
}

// The folder that holds path, as written; "." for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) return ".";
  // "/map.svg" gives "/", not an empty name; "out/map.svg" gives "out".
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

Status Failed(const std::string& path, const std::string& reason) {
  return Status::Failure(path + ": " + reason);
}

}  // namespace

Status WriteNewOutputFile(const std::string& path, const std::string& data, FileSystem& files) {
  if (path.empty()) return Status::Failure("no output file was named");
  if (!Absent(path, files)) return Failed(path, "something is there already; name a new file");
  std::string spare;
  // Tries path.new, then path.new1 up to path.new99.
  for (int attempt = 0; attempt < kSpareNameAttempts && spare.empty(); ++attempt) {
    std::string candidate = path + ".new";
    if (attempt > 0) candidate += std::to_string(attempt);
    if (Absent(candidate, files)) spare = candidate;
  }
  if (spare.empty()) return Failed(path, "no free name was found beside it for the new file");

  Status status = files.WriteFile(spare, data);
  if (status.ok()) status = files.SyncFile(spare);
  // Looked at again just before the name is taken: a file that came in the
  // meantime is kept.
  if (status.ok() && !Absent(path, files))
    status = Status::Failure("something is there already; name a new file");
  if (status.ok()) status = files.RenameFile(spare, path);
  if (status.ok()) status = files.SyncFolder(FolderOf(path));
  if (!status.ok()) {
    std::string reason = status.error();
    // If only the folder's sync failed, the spare already bears path's name: nothing is deleted
    // here, and the new file stays although a failure is returned.
    if (files.IsFile(spare)) {
      const Status removed = files.DeleteFile(spare);
      if (!removed.ok())
        reason += "; the unfinished file " + spare + " could not be removed: " + removed.error();
    }
    return Failed(path, reason);
  }
  return Status::Ok();
}

}  // namespace pitboard::cli
