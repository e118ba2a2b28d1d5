/*
 * Supplies the default behaviour of FileSystem, built only on its other virtual methods, and the
 * words that messages use for entry kinds. ListFolderDetails gets the names from ListFolder, then
 * passes each joined path to ExamineEntry and, for a regular file, to FileLength, so overriding
 * one of these changes its result too. The methods that would make a new file refuse instead.
 * Nothing here keeps state between calls.
 */
#include "platform/file_system.h"

#include <filesystem>
#include <system_error>

#include "platform/ascii.h"
#include "platform/paths.h"

namespace pitboard {

const char* EntryKindText(EntryKind kind) {
  switch (kind) {
    case EntryKind::Absent:
      return "missing";
    case EntryKind::RegularFile:
      return "a file";
    case EntryKind::Folder:
      return "a folder";
    case EntryKind::SymbolicLink:
      return "a symbolic link";
    case EntryKind::Pipe:
      return "a named pipe";
    case EntryKind::Device:
      return "a device";
    case EntryKind::Socket:
      return "a socket";
    // Leaves the switch for the shared text below, which also serves a value outside the
    // enumeration.
    case EntryKind::Other:
      break;
  }
  return "not a regular file";
}

std::string NotARegularFileReason(EntryKind kind) {
  switch (kind) {
    case EntryKind::Absent:
      return std::make_error_code(std::errc::no_such_file_or_directory).message();
    case EntryKind::Folder:
      return std::make_error_code(std::errc::is_a_directory).message();
    case EntryKind::SymbolicLink:
      return "Is a symbolic link";
    default:
      return "Not a regular file";
  }
}

Status FileSystem::ExamineEntry(const std::string& path, EntryKind& kind) const {
  // IsFile is asked first, so it wins if both would say yes. Neither saying yes gives Absent with
  // an Ok status: a missing entry is an answer, not a failure.
  kind = IsFile(path)     ? EntryKind::RegularFile
         : IsFolder(path) ? EntryKind::Folder
                          : EntryKind::Absent;
  return Status::Ok();
}

std::string FileSystem::PathAsOnDisk(const std::string& path) const { return path; }

Status FileSystem::ListFolderDetails(const std::string& path, bool, FolderDetails& out) const {
  // Cleared before the listing, so a failure leaves no entries of an earlier folder behind.
  out = FolderDetails();
  const std::optional<std::vector<FolderEntry>> entries = ListFolder(path);
  if (!entries)
    return Status::Failure(std::make_error_code(std::errc::permission_denied).message());
  for (const FolderEntry& entry : *entries) {
    EntryDetails details;
    details.name = entry.name;
    details.hidden = entry.hidden;
    const std::string entryPath = platform::JoinPath(path, entry.name);
    // One entry that cannot be examined stays in the list as Other and does not fail the whole
    // listing.
    if (!ExamineEntry(entryPath, details.kind).ok()) details.kind = EntryKind::Other;
    if (details.kind == EntryKind::RegularFile) {
      const std::optional<std::uint64_t> length = FileLength(entryPath);
      // A length of 0 counts only with examined true: an empty file gives true and 0, an
      // unreadable length false and 0.
      details.examined = length.has_value();
      details.length = length.value_or(0);
    }
    out.entries.push_back(std::move(details));
  }
  return Status::Ok();
}

Status FileSystem::ReadFileStartIn(const std::string& folderPath, const FolderDetails&,
                                   const std::string& name, std::uint64_t count,
                                   FileStart& out) const {
  return ReadFileStart(platform::JoinPath(folderPath, name), count, out);
}

Status FileSystem::CreateNewFile(const std::string&, std::string_view) {
  return Status::Failure(std::make_error_code(std::errc::operation_not_supported).message());
}

std::unique_ptr<NewFileWriter> FileSystem::CreateNewFileWriter(const std::string&, Status& status) {
  status = Status::Failure(std::make_error_code(std::errc::operation_not_supported).message());
  return nullptr;
}

bool FileSystem::SameFile(const std::string& a, const std::string& b) const {
  // An empty path names no file, so two empty paths are not the same file either.
  if (a.empty() || b.empty()) return false;
  // Works on the text alone, without asking the disk: "Game//./GP2.EXE" becomes "Game/GP2.EXE",
  // which then equals "game/gp2.exe".
  const std::string normalA = std::filesystem::path(a).lexically_normal().generic_string();
  const std::string normalB = std::filesystem::path(b).lexically_normal().generic_string();
  return platform::EqualIgnoringAsciiCase(normalA, normalB);
}

}  // namespace pitboard
