#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/native_files.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

Status FromErrorCode(const std::error_code& error) {
  return error ? Status::Failure(error.message()) : Status::Ok();
}

// The system's reason for the last failed call. A stream may fail without
// one (errno is cleared before each operation), which still must not read as
// "Success".
Status FromErrno() {
  return Status::Failure(errno != 0 ? std::strerror(errno) : "Input/output error");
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

fs::path Native(const std::string& path) { return platform::NativePath(ResolveLetterCase(path)); }

// Matches name against a pattern with * and ?, letters compared without
// regard to case as the game's systems do; "*.*" matches every name.
bool MatchesPattern(const std::string& pattern, const std::string& name) {
  if (pattern == "*.*" || pattern == "*") return true;
  using platform::LowerAscii;
  std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

class LocalFileSystem final : public FileSystem {
 public:
  bool IsFile(const std::string& path) const override {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(Native(path), error);
  }

  bool IsFolder(const std::string& path) const override {
    std::error_code error;
    return !path.empty() && fs::is_directory(Native(path), error);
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
    if (MatchesPattern(namePattern, ".")) return ".";
    for (fs::directory_iterator it(native, error), end; !error && it != end; it.increment(error)) {
      const std::string name = platform::PathText(it->path().filename());
      if (MatchesPattern(namePattern, name)) return name;
    }
    return {};
  }

  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override {
    std::error_code error;
    const fs::path native = Native(path);
    fs::directory_iterator it(native, error);
    if (error) return std::nullopt;
    std::vector<FolderEntry> entries;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
      std::error_code kindError;
      entries.push_back({platform::PathText(it->path().filename()),
                         fs::is_directory(it->path(), kindError),
                         platform::IsHiddenEntry(it->path())});
    }
    // A folder that stops answering half-way is as unreadable as one that
    // never answered: a part of it would pass for the whole.
    if (error) return std::nullopt;
    return entries;
  }

  std::optional<std::uint64_t> FileLength(const std::string& path) const override {
    std::error_code error;
    const auto size = fs::file_size(Native(path), error);
    if (error) return std::nullopt;
    return static_cast<std::uint64_t>(size);
  }

  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override {
    out.clear();
    if (!IsFile(path)) return NotAFile(*this, path);
    if (offset > kLargestOffset) return Status::Ok();  // past the end: nothing to read
    errno = 0;
    std::ifstream in(Native(path), std::ios::binary);
    if (!in) return FromErrno();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return Status::Ok();  // past the end: nothing to read
    constexpr std::uint64_t kChunk = 1 << 16;
    char buffer[kChunk];
    while (count > 0) {
      const auto want = static_cast<std::streamsize>(count < kChunk ? count : kChunk);
      in.read(buffer, want);
      const std::streamsize got = in.gcount();
      out.append(buffer, static_cast<std::size_t>(got));
      count -= static_cast<std::uint64_t>(got);
      if (got < want) break;
    }
    if (in.bad()) return FromErrno();
    return Status::Ok();
  }

  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override {
    if (!IsFile(path)) return NotAFile(*this, path);
    if (offset > kLargestOffset - data.size()) return Reason(std::errc::file_too_large);
    errno = 0;
    std::fstream io(Native(path), std::ios::binary | std::ios::in | std::ios::out);
    if (!io) return FromErrno();
    io.seekp(static_cast<std::streamoff>(offset));
    io.write(data.data(), static_cast<std::streamsize>(data.size()));
    io.flush();
    if (!io) return FromErrno();
    io.close();
    if (io.fail()) return FromErrno();
    return Status::Ok();
  }

  Status WriteFile(const std::string& path, const std::string& data) override {
    errno = 0;
    std::ofstream out(Native(path), std::ios::binary | std::ios::trunc);
    if (!out) return FromErrno();
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) return FromErrno();
    out.close();
    if (out.fail()) return FromErrno();
    return Status::Ok();
  }

  Status SetFileLength(const std::string& path, std::uint64_t length) override {
    if (!IsFile(path)) {
      errno = 0;
      std::ofstream create(Native(path), std::ios::binary | std::ios::app);
      if (!create) return FromErrno();
    }
    std::error_code error;
    fs::resize_file(Native(path), length, error);
    return FromErrorCode(error);
  }

  Status CopyFile(const std::string& from, const std::string& to) override {
    if (!IsFile(from)) return NotAFile(*this, from);
    return FromErrorCode(platform::CopyFileReplacing(Native(from), Native(to)));
  }

  Status DeleteFile(const std::string& path) override {
    if (!IsFile(path)) return NotAFile(*this, path);
    std::error_code error;
    fs::remove(Native(path), error);
    return FromErrorCode(error);
  }

  Status RenameFile(const std::string& from, const std::string& to) override {
    std::error_code error;
    fs::rename(Native(from), Native(to), error);
    return FromErrorCode(error);
  }

  Status CreateFolder(const std::string& path) override {
    std::error_code error;
    if (fs::create_directory(Native(path), error)) return Status::Ok();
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
#else
namespace {

bool EntryExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The spelling on disk of the entry of folder whose name equals name but for
// letter case; the smallest such name when there are several, so the choice
// does not depend on the order of the folder.
std::optional<std::string> CaseVariantIn(const std::string& folder, const std::string& name) {
  std::optional<std::string> best;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (platform::EqualIgnoringAsciiCase(entry, name) && (!best || entry < *best))
      best = std::move(entry);
  }
  return best;
}

}  // namespace

std::string ResolveLetterCase(const std::string& path) {
  if (path.empty() || EntryExists(path)) return path;
  // Walk the components, keeping every separator exactly as written.
  std::string resolved;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    const std::size_t next = path.find('/', pos);
    const std::size_t end = next == std::string::npos ? path.size() : next;
    const std::string component = path.substr(pos, end - pos);
    if (!component.empty() && component != "." && component != ".." &&
        !EntryExists(resolved + component)) {
      const auto variant = CaseVariantIn(resolved, component);
      if (!variant) return resolved + path.substr(pos);  // the rest is new
      resolved += *variant;
    } else {
      resolved += component;
    }
    if (next == std::string::npos) break;
    resolved += '/';
    pos = next + 1;
  }
  return resolved;
}
#endif

}  // namespace pitboard
