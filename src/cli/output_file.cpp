#include "cli/output_file.h"

namespace pitboard::cli {
namespace {

constexpr int kSpareNameAttempts = 100;

bool Absent(const std::string& path, const FileSystem& files) {
  EntryKind kind = EntryKind::Absent;
  return files.ExamineEntry(path, kind).ok() && kind == EntryKind::Absent;
}

// What is at path, in words, where it is not a regular file; empty where
// the output may go there (nothing, or a regular file that it replaces).
std::string NoPlaceForOutput(const std::string& path, const FileSystem& files) {
  EntryKind kind = EntryKind::Absent;
  const Status examined = files.ExamineEntry(path, kind);
  if (!examined.ok()) return "it cannot be examined: " + examined.error();
  const char* what = nullptr;
  switch (kind) {
    case EntryKind::Absent:
    case EntryKind::RegularFile:
      return {};
    case EntryKind::Folder:
      what = "a folder";
      break;
    case EntryKind::SymbolicLink:
      what = "a link";
      break;
    case EntryKind::Pipe:
      what = "a pipe";
      break;
    case EntryKind::Device:
      what = "a device";
      break;
    case EntryKind::Socket:
      what = "a socket";
      break;
    case EntryKind::Other:
      what = "something other than a file";
      break;
  }
  return std::string(what) + " is there, not a regular file; name a file or a new name";
}

// The folder that holds path, as written; "." for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == std::string::npos) return ".";
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

Status Failed(const std::string& path, const std::string& reason) {
  return Status::Failure(path + ": " + reason);
}

}  // namespace

Status WriteOutputFile(const std::string& path, const std::string& data, FileSystem& files) {
  if (path.empty()) return Status::Failure("no output file was named");
  if (const std::string refused = NoPlaceForOutput(path, files); !refused.empty())
    return Failed(path, refused);
  std::string spare;
  for (int attempt = 0; attempt < kSpareNameAttempts && spare.empty(); ++attempt) {
    std::string candidate = path + ".new";
    if (attempt > 0) candidate += std::to_string(attempt);
    if (Absent(candidate, files)) spare = candidate;
  }
  if (spare.empty()) return Failed(path, "no free name was found beside it for the new file");
  // Made only where nothing is, and removed by a write that fails: a file
  // of that name that came after the look is refused, never replaced.
  Status status = files.CreateNewFile(spare, data);
  if (!status.ok()) return Failed(path, status.error());
  if (status.ok()) status = files.SyncFile(spare);
  // Looked at again just before the name is taken: what came in the
  // meantime, where it is not a regular file, is kept.
  if (status.ok()) {
    if (const std::string refused = NoPlaceForOutput(path, files); !refused.empty())
      status = Status::Failure(refused);
  }
  if (status.ok()) status = files.RenameFile(spare, path);
  if (status.ok()) status = files.SyncFolder(FolderOf(path));
  if (!status.ok()) {
    std::string reason = status.error();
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
