#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/native_files.h"

namespace pitboard::platform {
namespace {

// Reads after the first, of a file that grows while it is read.
constexpr std::uint64_t kChunk = 1 << 16;
// The most that one call reads.
constexpr std::uint64_t kLargestRead = 1 << 30;

Status FromErrno(int error) { return Status::Failure(std::strerror(error)); }

// Closes the descriptor when the reading ends, whichever way.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// File names here are bytes, taken as they are.
std::filesystem::path NativePath(const std::string& path) { return std::filesystem::path(path); }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// A name that begins with a dot is left out of folder listings here; "."
// and ".." stand for folders, not for hidden entries.
bool IsHiddenEntry(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return false;
  const std::string name = path.filename().string();
  return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  return error;
}

RegularFileRead ReadRegularFile(const std::string& path, std::uint64_t offset, std::uint64_t count,
                                std::string& out) {
  RegularFileRead read;
  // O_NONBLOCK: opening a pipe with no writer, or a device, returns at once
  // instead of waiting; a regular file reads the same with it. The path's
  // bytes are the name, so no path object is made for it.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    read.absent = error == ENOENT || error == ENOTDIR;
    read.status = FromErrno(error);
    return read;
  }
  struct stat status;
  if (fstat(file.get(), &status) != 0) {
    read.status = FromErrno(errno);
    return read;
  }
  if (S_ISDIR(status.st_mode)) {
    read.status = FromErrno(EISDIR);
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read.status = Status::Failure(kNotARegularFile);
    return read;
  }
  read.regular = true;
  read.length = static_cast<std::uint64_t>(status.st_size);

  constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  if (offset > kLargestOffset) return read;  // past the end: nothing to read
  // The first read asks for what the file holds from offset and one byte
  // more, which shows its end without another call; a file that grew since
  // its length was taken is read on in chunks.
  const std::uint64_t held = offset < read.length ? read.length - offset : 0;
  std::uint64_t ask = std::min({count, held + 1, kLargestRead});
  out.reserve(out.size() + static_cast<std::size_t>(ask));
  auto position = static_cast<off_t>(offset);
  while (count > 0) {
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(ask));
    const ssize_t got =
        pread(file.get(), out.data() + before, static_cast<std::size_t>(ask), position);
    if (got < 0) {
      const int error = errno;
      out.resize(before);
      if (error == EINTR) continue;
      read.status = FromErrno(error);
      return read;
    }
    out.resize(before + static_cast<std::size_t>(got));
    // A regular file gives fewer bytes than asked only at its end.
    if (static_cast<std::uint64_t>(got) < ask) break;
    count -= static_cast<std::uint64_t>(got);
    position += got;
    ask = count < kChunk ? count : kChunk;
  }
  return read;
}

}  // namespace pitboard::platform
