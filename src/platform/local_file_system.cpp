#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/native_files.h"
#include "platform/operation_memory.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

Status FromErrorCode(const std::error_code& error) {
  return error ? Status::Failure(error.message()) : Status::Ok();
}

// A reason in the system's words for a failure that we find before asking it.
Status Reason(std::errc code) { return Status::Failure(std::make_error_code(code).message()); }

// Why path cannot be read or written as a file.
Status NotAFile(const FileSystem& files, const std::string& path) {
  return Reason(files.IsFolder(path) ? std::errc::is_a_directory
                                     : std::errc::no_such_file_or_directory);
}

constexpr std::uint64_t kLargestOffset =
    static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max());

// A path as it is found on disk: the entry itself, or where a new one goes.
struct Spelling {
  std::string path;
  bool existing = false;  // every component is there
};

// The spelling of a path that does not exist as written (see
// ResolveLetterCase); the path itself on Windows.
Spelling ResolveMissing(const std::string& path);

// The operation has found the folder of path under another spelling, so
// path is not there as written; never on Windows.
bool FolderSpeltOtherwise(const std::string& path);

Spelling SpellingOf(const std::string& path) {
#ifdef _WIN32
  std::error_code error;
  return {path, fs::exists(fs::symlink_status(platform::NativePath(path), error))};
#else
  std::error_code error;
  if (path.empty() || fs::exists(fs::symlink_status(path, error))) return {path, !path.empty()};
  return ResolveMissing(path);
#endif
}

fs::path Native(const std::string& path) { return platform::NativePath(ResolveLetterCase(path)); }

// The status of what path names. A path that exists as written costs no
// search for its spelling.
fs::file_status StatusOf(const std::string& path) {
  std::error_code error;
  fs::file_status status(fs::file_type::not_found);
  if (!FolderSpeltOtherwise(path)) {
    status = fs::status(platform::NativePath(path), error);
    if (status.type() != fs::file_type::not_found) return status;
  }
  const std::string resolved = ResolveMissing(path).path;
  if (resolved == path) return status;
  return fs::status(platform::NativePath(resolved), error);
}

// Reads through one opening of the file, as written or, when nothing is
// there, as spelt on disk.
platform::RegularFileRead ReadFrom(const std::string& path, std::uint64_t offset,
                                   std::uint64_t count, std::string& out) {
  if (path.empty()) {
    platform::RegularFileRead nothing;
    nothing.absent = true;
    nothing.status = Reason(std::errc::no_such_file_or_directory);
    return nothing;
  }
  if (FolderSpeltOtherwise(path))
    return platform::ReadRegularFile(ResolveMissing(path).path, offset, count, out);
  const platform::RegularFileRead read = platform::ReadRegularFile(path, offset, count, out);
  if (!read.absent) return read;
  const std::string resolved = ResolveMissing(path).path;
  if (resolved == path) return read;
  return platform::ReadRegularFile(resolved, offset, count, out);
}

// A failed change may have left anything behind: only then is every
// listing forgotten.
void NoteMade(const Status& status, const std::string& path) {
  if (status.ok())
    platform::NoteFileMade(path);
  else
    platform::ForgetFolderListings();
}

class LocalFileSystem final : public FileSystem {
 public:
  bool IsFile(const std::string& path) const override {
    return !path.empty() && fs::is_regular_file(StatusOf(path));
  }

  bool IsFolder(const std::string& path) const override {
    return !path.empty() && fs::is_directory(StatusOf(path));
  }

  bool IsHidden(const std::string& path) const override {
    return !path.empty() && platform::IsHiddenEntry(Native(path));
  }

  std::string FindFirst(const std::string& pattern) const override {
    const std::size_t cut = pattern.find_last_of(platform::kDirSep);
    const std::string folder = cut == std::string::npos ? "." : pattern.substr(0, cut + 1);
    const std::string namePattern = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    std::error_code error;
    const fs::path native = Native(folder);
    if (!fs::is_directory(native, error)) return {};
    // A folder's search also finds its own "." entry, as the system's does.
    if (platform::MatchesNamePattern(namePattern, ".")) return ".";
    for (fs::directory_iterator it(native, error), end; !error && it != end; it.increment(error)) {
      const std::string name = platform::PathText(it->path().filename());
      if (platform::MatchesNamePattern(namePattern, name)) return name;
    }
    return {};
  }

  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override {
    return platform::ListFolderEntries(ResolveLetterCase(path));
  }

  Status ListFolderDetails(const std::string& path, bool examineFiles,
                           FolderDetails& out) const override {
    // The walk names folders as listed, so the spelling on disk is looked
    // for only when the path is not there as written.
    const Status listed = platform::ListFolderDetails(path, examineFiles, out);
    if (listed.ok()) return listed;
    const std::string resolved = ResolveLetterCase(path);
    if (resolved == path) return listed;
    return platform::ListFolderDetails(resolved, examineFiles, out);
  }

  std::optional<std::uint64_t> FileLength(const std::string& path) const override {
    std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
    std::uintmax_t size = 0;
    if (!FolderSpeltOtherwise(path)) size = fs::file_size(platform::NativePath(path), error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      const std::string resolved = ResolveMissing(path).path;
      if (resolved != path) size = fs::file_size(platform::NativePath(resolved), error);
    }
    if (error) return std::nullopt;
    return static_cast<std::uint64_t>(size);
  }

  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override {
    out.clear();
    return ReadFrom(path, offset, count, out).status;
  }

  Status ReadFileStart(const std::string& path, std::uint64_t count,
                       FileStart& out) const override {
    // Emptied, not replaced: the bytes keep their room for the next reading.
    out.found = false;
    out.length = 0;
    out.bytes.clear();
    const platform::RegularFileRead read = ReadFrom(path, 0, count, out.bytes);
    out.length = read.length;
    out.modified = read.modified;
    // What could not be opened for another reason than being absent or
    // being no regular file (no permission to read it, or to look into its
    // folder) may be a file: its failure is not taken for its absence.
    out.found = read.regular || (!read.absent && !read.other && !read.status.ok());
    return read.status;
  }

  Status ReadFileStartIn(const std::string& folderPath, const FolderDetails& folder,
                         const std::string& name, std::uint64_t count,
                         FileStart& out) const override {
    if (folder.openFolder == nullptr)
      return FileSystem::ReadFileStartIn(folderPath, folder, name, count, out);
    out = FileStart();
    const platform::RegularFileRead read =
        platform::ReadRegularFileIn(folder, name, count, out.bytes);
    out.length = read.length;
    out.modified = read.modified;
    out.found = read.regular || (!read.absent && !read.other && !read.status.ok());
    return read.status;
  }

  Status ExamineEntry(const std::string& path, EntryKind& kind) const override {
    kind = EntryKind::Absent;
    if (path.empty()) return Status::Ok();
    // The entry that a change of path would meet.
    return platform::ExamineEntry(SpellingOf(path).path, kind);
  }

  std::string PathAsOnDisk(const std::string& path) const override {
    return ResolveLetterCase(path);
  }

  bool SameFile(const std::string& a, const std::string& b) const override {
    if (a.empty() || b.empty()) return false;
#ifndef _WIN32
    // Two files there as written: one look at each (a set is compared pair
    // by pair).
    struct stat statusA, statusB;
    if (stat(a.c_str(), &statusA) == 0 && stat(b.c_str(), &statusB) == 0)
      return statusA.st_dev == statusB.st_dev && statusA.st_ino == statusB.st_ino;
#endif
    const fs::path nativeA = Native(a);
    const fs::path nativeB = Native(b);
    std::error_code error;
    if (fs::exists(nativeA, error) && fs::exists(nativeB, error)) {
      const bool same = fs::equivalent(nativeA, nativeB, error);
      return same && !error;
    }
    // Where a file is not there yet: the same name in the same folder,
    // the folders taken with their links and "." resolved.
    if (!platform::EqualIgnoringAsciiCase(platform::PathText(nativeA.filename()),
                                          platform::PathText(nativeB.filename())))
      return false;
    const fs::path folderA =
        fs::weakly_canonical(fs::absolute(nativeA, error).parent_path(), error);
    if (error) return false;
    const fs::path folderB =
        fs::weakly_canonical(fs::absolute(nativeB, error).parent_path(), error);
    if (error) return false;
#ifdef _WIN32
    // Folder names are found whatever their letter case here.
    return platform::EqualIgnoringAsciiCase(platform::PathText(folderA),
                                            platform::PathText(folderB));
#else
    return folderA == folderB;
#endif
  }

  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override {
    if (path.empty()) return Reason(std::errc::no_such_file_or_directory);
    if (offset > kLargestOffset - data.size()) return Reason(std::errc::file_too_large);
    return platform::WriteIntoRegularFile(ResolveLetterCase(path), offset, data);
  }

  Status CreateNewFile(const std::string& path, std::string_view data) override {
    if (path.empty()) return Reason(std::errc::no_such_file_or_directory);
    const std::string resolved = ResolveLetterCase(path);
    const Status created = platform::CreateNewRegularFile(resolved, data);
    NoteMade(created, resolved);
    return created;
  }

  Status WriteFile(const std::string& path, const std::string& data) override {
    if (path.empty()) return Reason(std::errc::no_such_file_or_directory);
    const Spelling spelling = SpellingOf(path);
    const Status written = platform::CreateNewFile(spelling.path, data);
    // The operation's folder listings lack a new name; one that was there
    // and has been made anew they still hold.
    if (!spelling.existing) NoteMade(written, spelling.path);
    return written;
  }

  std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path,
                                                     Status& status) override {
    if (path.empty()) {
      status = Reason(std::errc::no_such_file_or_directory);
      return nullptr;
    }
    const Spelling spelling = SpellingOf(path);
    std::unique_ptr<NewFileWriter> writer = platform::CreateNewFileWriter(spelling.path, status);
    if (!spelling.existing) platform::ForgetFolderListings();
    return writer;
  }

  Status SetFileLength(const std::string& path, std::uint64_t length) override {
    if (path.empty()) return Reason(std::errc::no_such_file_or_directory);
    const Spelling spelling = SpellingOf(path);
    const Status set = platform::SetRegularFileLength(spelling.path, length, !spelling.existing);
    if (!spelling.existing) NoteMade(set, spelling.path);
    return set;
  }

  Status CopyFile(const std::string& from, const std::string& to) override {
    if (!IsFile(from)) return NotAFile(*this, from);
    if (to.empty()) return Reason(std::errc::no_such_file_or_directory);
    const Spelling target = SpellingOf(to);
    const Status copied = platform::CopyToNewFile(ResolveLetterCase(from), target.path);
    if (!target.existing) NoteMade(copied, target.path);
    return copied;
  }

  Status DeleteFile(const std::string& path) override {
    if (!IsFile(path)) return NotAFile(*this, path);
    std::error_code error;
    const std::string resolved = ResolveLetterCase(path);
    fs::remove(platform::NativePath(resolved), error);
    if (error)
      platform::ForgetFolderListings();
    else
      platform::NoteFileGone(resolved);
    return FromErrorCode(error);
  }

  Status RenameFile(const std::string& from, const std::string& to) override {
    std::error_code error;
    const std::string source = ResolveLetterCase(from);
    const std::string target = ResolveLetterCase(to);
    fs::rename(platform::NativePath(source), platform::NativePath(target), error);
    // A file moved changes two names; a folder moved, every path in it.
    std::error_code kindError;
    if (!error &&
        fs::is_regular_file(fs::symlink_status(platform::NativePath(target), kindError))) {
      platform::NoteFileGone(source);
      platform::NoteFileMade(target);
    } else {
      platform::ForgetFolderListings();
    }
    return FromErrorCode(error);
  }

  Status SyncFile(const std::string& path) override {
    return platform::SyncToDisk(Native(path), false);
  }

  Status SyncFolder(const std::string& path) override {
    return platform::SyncToDisk(Native(path), true);
  }

  Status CreateFolder(const std::string& path) override {
    std::error_code error;
    const bool created = fs::create_directory(Native(path), error);
    platform::ForgetFolderListings();
    if (created) return Status::Ok();
    if (error) return FromErrorCode(error);
    return Reason(std::errc::file_exists);
  }
};

}  // namespace

Status ReadWholeFile(const FileSystem& files, const std::string& path, std::uint64_t maxBytes,
                     std::string& out) {
  // One byte more than allowed tells a file that is too long.
  const std::uint64_t count =
      maxBytes == std::numeric_limits<std::uint64_t>::max() ? maxBytes : maxBytes + 1;
  Status status = files.ReadBytes(path, 0, count, out);
  if (!status.ok()) return status;
  if (out.size() > maxBytes) {
    out.clear();
    return Status::Failure("file too large");
  }
  return Status::Ok();
}

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<LocalFileSystem>(); }

#ifdef _WIN32
std::string ResolveLetterCase(const std::string& path) { return path; }

namespace {
Spelling ResolveMissing(const std::string& path) { return {path, false}; }
bool FolderSpeltOtherwise(const std::string&) { return false; }
}  // namespace

// The system finds every spelling here: no listing is kept to change.
namespace platform {
void NoteFileMade(const std::string&) { ForgetFolderListings(); }
void NoteFileGone(const std::string&) { ForgetFolderListings(); }
}  // namespace platform
#else
namespace {

std::string Folded(std::string name) {
  for (char& c : name) c = platform::LowerAscii(c);
  return name;
}

bool EntryExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The names in folder, and for each name in folded letters the smallest
// spelling that has it, so the choice does not depend on the order of the
// folder. A folder that cannot be listed holds nothing.
platform::FolderEntries ListFolderNames(const std::string& folder) {
  platform::FolderEntries entries;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    const auto [spelling, isNew] = entries.byFoldedName.try_emplace(Folded(name), name);
    if (!isNew && name < spelling->second) spelling->second = name;
    entries.names.insert(std::move(name));
  }
  struct stat folderStatus;
  if (stat(folder.empty() ? "." : folder.c_str(), &folderStatus) == 0) {
    entries.device = static_cast<std::uint64_t>(folderStatus.st_dev);
    entries.inode = static_cast<std::uint64_t>(folderStatus.st_ino);
    entries.identified = true;
  }
  return entries;
}

std::optional<std::string> CaseVariantIn(const platform::FolderEntries& entries,
                                         const std::string& name) {
  const auto found = entries.byFoldedName.find(Folded(name));
  if (found == entries.byFoldedName.end()) return std::nullopt;
  return found->second;
}

// Appends to resolved (a folder as on disk, with its separator, or "" for
// the current folder) the spelling on disk of component: the name itself
// when it is there, else the one that differs only in letter case. False
// when there is none, and nothing is appended. In an operation a folder is
// listed once, and a folder it has listed tells whether a name is there
// without asking the system again.
bool AppendSpelling(std::string& resolved, const std::string& component,
                    platform::OperationMemory* memory) {
  const platform::FolderEntries* known = nullptr;
  if (memory != nullptr) {
    const auto found = memory->folders.find(resolved);
    if (found != memory->folders.end()) known = &found->second;
  }
  const bool exists =
      known != nullptr ? known->names.count(component) != 0 : EntryExists(resolved + component);
  if (exists) {
    resolved += component;
    return true;
  }
  std::optional<std::string> variant;
  if (memory != nullptr) {
    if (known == nullptr)
      known = &memory->folders.emplace(resolved, ListFolderNames(resolved)).first->second;
    variant = CaseVariantIn(*known, component);
  } else {
    variant = CaseVariantIn(ListFolderNames(resolved), component);
  }
  if (!variant) return false;
  resolved += *variant;
  return true;
}

// The folder part of path as written, with its separator; "" when it has
// none.
std::string FolderPart(const std::string& path) {
  const std::size_t cut = path.rfind('/');
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

bool FolderSpeltOtherwise(const std::string& path) {
  const platform::OperationMemory* memory = platform::CurrentOperation();
  return memory != nullptr && !memory->folderSpellings.empty() &&
         memory->folderSpellings.count(FolderPart(path)) != 0;
}

// Walks the components, keeping every separator exactly as written. In an
// operation the spelling of a folder that is not there as written is kept,
// so the next path in it starts from there.
Spelling ResolveMissing(const std::string& path) {
  platform::OperationMemory* memory = platform::CurrentOperation();
  std::string resolved;
  std::size_t pos = 0;
  if (memory != nullptr) {
    const std::string folder = FolderPart(path);
    const auto spelt = memory->folderSpellings.find(folder);
    if (spelt != memory->folderSpellings.end()) {
      resolved = spelt->second;
      pos = folder.size();
    }
  }
  while (pos <= path.size()) {
    const std::size_t next = path.find('/', pos);
    const std::size_t end = next == std::string::npos ? path.size() : next;
    const std::string component = path.substr(pos, end - pos);
    // At the last component, resolved is the path's folder as on disk.
    if (next == std::string::npos && memory != nullptr && resolved.size() == pos &&
        resolved.compare(0, pos, path, 0, pos) != 0)
      memory->folderSpellings.emplace(path.substr(0, pos), resolved);
    if (!component.empty() && component != "." && component != "..") {
      if (!AppendSpelling(resolved, component, memory))
        return {resolved + path.substr(pos), false};  // the rest is new
    } else {
      resolved += component;
    }
    if (next == std::string::npos) break;
    resolved += '/';
    pos = next + 1;
  }
  return {resolved, true};
}

}  // namespace

std::string ResolveLetterCase(const std::string& path) {
  if (path.empty() || EntryExists(path)) return path;
  return ResolveMissing(path).path;
}

namespace platform {
namespace {

// Gives each listing of the folder of path (under any spelling of it) the
// change that change makes to one listing; drops all where the folder
// cannot be told.
void ChangeListingsOf(const std::string& path,
                      const std::function<void(FolderEntries&, const std::string&)>& change) {
  OperationMemory* memory = CurrentOperation();
  if (memory == nullptr) return;
  // A folder spelt otherwise than written may now be found as written.
  memory->folderSpellings.clear();
  if (memory->folders.empty()) return;
  const std::string folder = FolderPart(path);
  const std::string name = path.substr(folder.size());
  const auto own = memory->folders.find(folder);
  std::uint64_t device = 0, inode = 0;
  if (own != memory->folders.end() && own->second.identified) {
    device = own->second.device;
    inode = own->second.inode;
  } else {
    struct stat folderStatus;
    if (stat(folder.empty() ? "." : folder.c_str(), &folderStatus) != 0) {
      ForgetFolderListings();
      return;
    }
    device = static_cast<std::uint64_t>(folderStatus.st_dev);
    inode = static_cast<std::uint64_t>(folderStatus.st_ino);
  }
  for (auto it = memory->folders.begin(); it != memory->folders.end();) {
    if (!it->second.identified) {
      it = memory->folders.erase(it);
      continue;
    }
    if (it->second.device == device && it->second.inode == inode) change(it->second, name);
    ++it;
  }
}

}  // namespace

void NoteFileMade(const std::string& path) {
  ChangeListingsOf(path, [](FolderEntries& entries, const std::string& name) {
    if (!entries.names.insert(name).second) return;
    const auto [spelling, isNew] = entries.byFoldedName.try_emplace(Folded(name), name);
    if (!isNew && name < spelling->second) spelling->second = name;
  });
}

void NoteFileGone(const std::string& path) {
  ChangeListingsOf(path, [](FolderEntries& entries, const std::string& name) {
    if (entries.names.erase(name) == 0) return;
    const std::string folded = Folded(name);
    const auto spelling = entries.byFoldedName.find(folded);
    if (spelling == entries.byFoldedName.end() || spelling->second != name) return;
    // The smallest spelling left with the same letters, if any.
    entries.byFoldedName.erase(spelling);
    for (const std::string& other : entries.names) {
      if (Folded(other) != folded) continue;
      const auto [kept, isNew] = entries.byFoldedName.try_emplace(folded, other);
      if (!isNew && other < kept->second) kept->second = other;
    }
  });
}

}  // namespace platform
#endif

}  // namespace pitboard
