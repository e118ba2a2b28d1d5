/*
 * Keeps a whole file system in two containers, a map from path to file and a set of folder paths,
 * so a lookup is a search for the exact path and a listing is a scan over everything held. A file
 * stores only its first bytes beside its full length, and reads fill the difference with zero
 * bytes. A shared clock ticks as files are made or changed. Its values serve as change stamps and
 * as the mark by which a writer knows its own file again. Refusals come back as a Status, with
 * checks made before anything is changed.
 */
#include "support/memory_file_system.h"

#include <algorithm>
#include <system_error>

#include "platform/paths.h"

namespace pitboard::testing {
namespace {

using platform::kDirSep;

// Memory for one file's bytes is taken only up to this; a longer write is
// refused as a full disk would refuse it, so that no input can exhaust the
// test's memory.
constexpr std::uint64_t kMaxHeldBytes = 64u << 20;

Status Reason(std::errc code) { return Status::Failure(std::make_error_code(code).message()); }

}  // namespace

// A bare name and a path right under the root both give "": in "/a" the last separator is at 0, so
// the part before it is empty.
std::string MemoryFileSystem::ParentOf(const std::string& path) {
  const std::size_t cut = path.find_last_of(kDirSep);
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

bool MemoryFileSystem::ParentExists(const std::string& path) const {
  const std::string parent = ParentOf(path);
  // "" is the current folder, and a path right under the root ("/a") has
  // the root as its parent.
  return parent.empty() || folders_.count(parent) != 0;
}

// Call this only after a lookup in files_ has failed: it tells a folder from an absent entry and
// does not look for a file.
Status MemoryFileSystem::NoFileReason(const std::string& path) const {
  return Status::Failure(
      NotARegularFileReason(IsFolder(path) ? EntryKind::Folder : EntryKind::Absent));
}

void MemoryFileSystem::AddFolder(const std::string& path) {
  // Walks upwards until no parent is left: a/b/c adds a/b/c, then a/b, then a.
  for (std::string folder = path; !folder.empty(); folder = ParentOf(folder)) {
    // A name is a file or a folder, never both, so a file in the way of the new folder gives place
    // to it.
    files_.erase(folder);
    folders_.insert(folder);
  }
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& data) {
  AddFile(path, data, data.size());
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& data,
                               std::uint64_t length) {
  AddFolder(ParentOf(path));
  // The same rule from the other side: the name stops being a folder before it becomes a file.
  folders_.erase(path);
  // A length shorter than the data is raised to the data's size, so "abc" with length 2 is 3 bytes
  // long. The braces are evaluated from left to right, so both stamps get the same new tick.
  files_[path] = File{data, std::max<std::uint64_t>(length, data.size()), ++clock_, clock_};
}

std::optional<std::string> MemoryFileSystem::Content(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  std::string content = found->second.data;
  // Only ever lengthens, as length is at least the size of the data. The full length is really
  // allocated here, unlike in the stored file.
  content.resize(found->second.length, '\0');
  return content;
}

bool MemoryFileSystem::IsFile(const std::string& path) const { return files_.count(path) != 0; }

bool MemoryFileSystem::IsFolder(const std::string& path) const { return folders_.count(path) != 0; }

bool MemoryFileSystem::IsHidden(const std::string& path) const {
  // An absent entry is not hidden, whatever its name.
  if (!IsFile(path) && !IsFolder(path)) return false;
  const std::size_t cut = path.find_last_of(kDirSep);
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  return !name.empty() && name.front() == '.';
}

std::optional<std::string> MemoryFileSystem::NameIn(const std::string& folder,
                                                    const std::string& path) {
  const std::string prefix = folder.empty() ? std::string() : folder + kDirSep;
  // Matching with the separator included keeps GP2b/x out of folder GP2, and the size test refuses
  // a path with no name after the prefix.
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
    return std::nullopt;
  std::string name = path.substr(prefix.size());
  // A separator left in the rest means a deeper entry: for folder GP2, GP2/x gives "x" but
  // GP2/sub/x gives nothing.
  if (name.find(kDirSep) != std::string::npos) return std::nullopt;
  return name;
}

std::string MemoryFileSystem::FindFirst(const std::string& pattern) const {
  const std::size_t cut = pattern.find_last_of(kDirSep);
  const std::string folder = cut == std::string::npos ? std::string() : pattern.substr(0, cut);
  const std::string namePattern = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  const auto entries = ListFolder(folder);
  // A missing folder and a search without a match both give the empty string.
  if (!entries) return {};
  // A folder's search also finds its own "." entry, as the system's does.
  if (platform::MatchesNamePattern(namePattern, ".")) return ".";
  // The first match follows ListFolder's order, so a matching file z comes before a matching
  // folder a.
  for (const FolderEntry& entry : *entries)
    if (platform::MatchesNamePattern(namePattern, entry.name)) return entry.name;
  return {};
}

std::optional<std::vector<FolderEntry>> MemoryFileSystem::ListFolder(
    const std::string& path) const {
  if (!path.empty() && !IsFolder(path)) return std::nullopt;
  std::vector<FolderEntry> entries;
  auto add = [&](const std::string& entryPath, bool folder) {
    if (auto name = NameIn(path, entryPath))
      entries.push_back({std::move(*name), folder, IsHidden(entryPath)});
  };
  // Both containers are sorted by path, and entries of one folder share their prefix, so they come
  // out in the order of their names.
  for (const auto& [entryPath, file] : files_) add(entryPath, false);
  for (const std::string& entryPath : folders_) add(entryPath, true);
  return entries;
}

// The flag for examining files is ignored: length and stamp are already at hand, so each file is
// reported as examined.
Status MemoryFileSystem::ListFolderDetails(const std::string& path, bool,
                                           FolderDetails& out) const {
  // Cleared first, so that a refused listing leaves no entries of an earlier one.
  out = FolderDetails();
  if (!path.empty() && !IsFolder(path)) return NoFileReason(path);
  auto add = [&](const std::string& entryPath, const File* file) {
    std::optional<std::string> name = NameIn(path, entryPath);
    if (!name) return;
    EntryDetails details;
    details.name = std::move(*name);
    details.hidden = IsHidden(entryPath);
    details.kind = file != nullptr ? EntryKind::RegularFile : EntryKind::Folder;
    if (file != nullptr) {
      details.examined = true;
      details.length = file->length;
      details.modified = file->modified;
    }
    out.entries.push_back(std::move(details));
  };
  for (const auto& [entryPath, file] : files_) add(entryPath, &file);
  for (const std::string& entryPath : folders_) add(entryPath, nullptr);
  return Status::Ok();
}

std::optional<std::uint64_t> MemoryFileSystem::FileLength(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  return found->second.length;
}

Status MemoryFileSystem::ReadBytes(const std::string& path, std::uint64_t offset,
                                   std::uint64_t count, std::string& out) const {
  out.clear();
  const auto found = files_.find(path);
  if (found == files_.end()) return NoFileReason(path);
  const File& file = found->second;
  // Reading at or past the end succeeds with no bytes; it also keeps the subtraction below from
  // wrapping.
  if (offset >= file.length) return Status::Ok();
  // Limiting count to what is left before adding keeps a huge count from overflowing. With data
  // "abc", length 10, offset 2 and count 5, end is 7: "c" is copied and four zero bytes follow.
  const std::uint64_t end = offset + std::min(count, file.length - offset);
  if (offset < file.data.size())
    out.assign(file.data, offset, std::min<std::uint64_t>(end, file.data.size()) - offset);
  out.resize(end - offset, '\0');
  return Status::Ok();
}

Status MemoryFileSystem::ReadFileStart(const std::string& path, std::uint64_t count,
                                       FileStart& out) const {
  out = FileStart();
  out.found = IsFile(path);
  if (out.found) {
    out.length = files_.at(path).length;
    out.modified = files_.at(path).modified;
  }
  // For an absent file this supplies the failure, while out keeps found as false.
  return ReadBytes(path, 0, count, out.bytes);
}

Status MemoryFileSystem::WriteBytes(const std::string& path, std::uint64_t offset,
                                    const std::string& data) {
  const auto found = files_.find(path);
  if (found == files_.end()) return NoFileReason(path);
  // Tested in two steps so that offset plus size cannot wrap. The offset counts towards the limit
  // because a gap before the new bytes has to be held too.
  if (offset > kMaxHeldBytes || data.size() > kMaxHeldBytes - offset)
    return Reason(std::errc::no_space_on_device);
  File& file = found->second;
  const std::uint64_t end = offset + data.size();
  // Fills a gap with zero bytes: writing "xy" at 4 into "ab" gives "ab", two zero bytes, then
  // "xy".
  if (file.data.size() < end) file.data.resize(end, '\0');
  file.data.replace(offset, data.size(), data);
  // A write inside the file keeps its tail, so the length can only grow here.
  file.length = std::max(file.length, end);
  file.modified = ++clock_;
  return Status::Ok();
}

Status MemoryFileSystem::WriteFile(const std::string& path, const std::string& data) {
  if (IsFolder(path)) return Reason(std::errc::is_a_directory);
  if (!ParentExists(path)) return Reason(std::errc::no_such_file_or_directory);
  // Replaces the whole entry, with a new made stamp, so a writer still open on the earlier file no
  // longer takes this one for its own.
  files_[path] = File{data, data.size(), ++clock_, clock_};
  return Status::Ok();
}

Status MemoryFileSystem::CreateNewFile(const std::string& path, std::string_view data) {
  // Has to come before WriteFile, which would replace an existing file.
  if (IsFile(path) || IsFolder(path)) return Reason(std::errc::file_exists);
  return WriteFile(path, std::string(data));
}

class MemoryFileSystem::Writer final : public NewFileWriter {
 public:
  // The file must already be at path, since at() throws otherwise. Its made stamp is remembered as
  // its identity.
  Writer(MemoryFileSystem& files, std::string path)
      : files_(files), path_(std::move(path)), made_(files.files_.at(path_).made) {}
  ~Writer() override {
    // An abandoned file is removed, but a different file that has since taken the name is left
    // alone.
    if (!finished_ && Ours() != nullptr) files_.files_.erase(path_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  Status Append(std::string_view data) override {
    const File* file = Ours();
    if (file == nullptr) return Replaced();
    // Writes at the current length, looked up anew for each piece, so pieces follow one another
    // without a position kept here.
    return files_.WriteBytes(path_, file->length, std::string(data));
  }
  Status ReadBack(std::uint64_t offset, std::uint64_t count, std::string& out) override {
    if (Ours() == nullptr) return Replaced();
    return files_.ReadBytes(path_, offset, count, out);
  }
  Status Sync() override { return Ours() != nullptr ? Status::Ok() : Replaced(); }
  Status Finish() override {
    // Set even when the file was replaced, so the destructor removes nothing after this call.
    finished_ = true;
    return Ours() != nullptr ? Status::Ok() : Replaced();
  }

 private:
  // The file that this writer made, while it is at its name.
  const File* Ours() const {
    // Looked up on each call, because the entry may have been erased or replaced since. Changes of
    // content keep the made stamp, so the writer's own appends do not disown the file.
    const auto found = files_.files_.find(path_);
    return found != files_.files_.end() && found->second.made == made_ ? &found->second : nullptr;
  }
  static Status Replaced() {
    return Status::Failure("the new file was replaced while it was written");
  }

  // Used even by the destructor, so the file system must outlive the writer.
  MemoryFileSystem& files_;
  std::string path_;
  std::int64_t made_;
  bool finished_ = false;
};

std::unique_ptr<NewFileWriter> MemoryFileSystem::CreateNewFileWriter(const std::string& path,
                                                                     Status& status) {
  // An existing file at path is emptied at once, not when the writer finishes.
  status = WriteFile(path, std::string());
  if (!status.ok()) return nullptr;
  return std::make_unique<Writer>(*this, path);
}

Status MemoryFileSystem::SetFileLength(const std::string& path, std::uint64_t length) {
  if (IsFolder(path)) return Reason(std::errc::is_a_directory);
  if (!ParentExists(path)) return Reason(std::errc::no_such_file_or_directory);
  // Makes an empty file when none is there.
  File& file = files_[path];
  // Dropping the bytes matters: after shortening "abcde" to 2 and lengthening it to 5, the last
  // three must read as zero bytes. Lengthening takes no memory.
  if (file.data.size() > length) file.data.resize(length);
  file.length = length;
  file.modified = ++clock_;
  return Status::Ok();
}

Status MemoryFileSystem::CopyFile(const std::string& from, const std::string& to) {
  const auto found = files_.find(from);
  if (found == files_.end()) return NoFileReason(from);
  if (IsFolder(to)) return Reason(std::errc::is_a_directory);
  if (!ParentExists(to)) return Reason(std::errc::no_such_file_or_directory);
  // Copied by value, then stamped as a newly made file, so a writer of the source does not
  // recognise the copy.
  File copy = found->second;
  copy.modified = ++clock_;
  copy.made = clock_;
  files_[to] = copy;
  return Status::Ok();
}

Status MemoryFileSystem::DeleteFile(const std::string& path) {
  if (files_.erase(path) == 0) return NoFileReason(path);
  return Status::Ok();
}

Status MemoryFileSystem::RenameFile(const std::string& from, const std::string& to) {
  const auto found = files_.find(from);
  if (found == files_.end()) return Reason(std::errc::no_such_file_or_directory);
  if (IsFolder(to)) return Reason(std::errc::is_a_directory);
  if (!ParentExists(to)) return Reason(std::errc::no_such_file_or_directory);
  if (from == to) return Status::Ok();
  // Taken out before its entry is erased. Both stamps travel with the file and the clock does not
  // tick; a file already at the new name is replaced.
  File moved = std::move(found->second);
  files_.erase(found);
  files_[to] = std::move(moved);
  return Status::Ok();
}

Status MemoryFileSystem::SyncFile(const std::string& path) {
  if (IsFile(path)) return Status::Ok();
  return NoFileReason(path);
}

Status MemoryFileSystem::SyncFolder(const std::string& path) {
  if (path.empty() || IsFolder(path)) return Status::Ok();
  return Reason(IsFile(path) ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
}

Status MemoryFileSystem::CreateFolder(const std::string& path) {
  // Unlike AddFolder, this makes one level only and refuses a folder that already exists.
  if (IsFile(path) || IsFolder(path)) return Reason(std::errc::file_exists);
  if (!ParentExists(path)) return Reason(std::errc::no_such_file_or_directory);
  folders_.insert(path);
  return Status::Ok();
}

}  // namespace pitboard::testing
