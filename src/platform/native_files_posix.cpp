#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "platform/native_files.h"

namespace pitboard::platform {
namespace {

// Reads after the first, of a file that grows while it is read.
constexpr std::uint64_t kChunk = 1 << 16;
// The most that one call reads or writes.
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
  // Closes now, with the system's answer: a write may first fail there.
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::RegularFile;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISLNK(mode)) return EntryKind::SymbolicLink;
  if (S_ISFIFO(mode)) return EntryKind::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return EntryKind::Device;
  if (S_ISSOCK(mode)) return EntryKind::Socket;
  return EntryKind::Other;
}

// Why an opening for writing failed: the kind of what is there when it is
// no regular file (a link refused by O_NOFOLLOW, a pipe without a reader),
// else the system's reason.
Status WriteOpenFailure(const std::string& path, int error) {
  EntryKind kind = EntryKind::Absent;
  if (ExamineEntry(path, kind).ok() && kind != EntryKind::Absent && kind != EntryKind::RegularFile)
    return Status::Failure(NotARegularFileReason(kind));
  return FromErrno(error);
}

// Closes the folder's listing when the work ends, whichever way.
class FolderListing {
 public:
  explicit FolderListing(DIR* folder) : folder_(folder) {}
  ~FolderListing() {
    if (folder_ != nullptr) closedir(folder_);
  }
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;
  DIR* get() const { return folder_; }

 private:
  DIR* folder_;
};

// Writes all of data at offset into the open file.
Status WriteAll(int fd, std::uint64_t offset, std::string_view data) {
  constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  if (offset > kLargestOffset - data.size()) return FromErrno(EFBIG);
  std::size_t done = 0;
  while (done < data.size()) {
    const std::size_t ask =
        static_cast<std::size_t>(std::min<std::uint64_t>(data.size() - done, kLargestRead));
    const ssize_t put = pwrite(fd, data.data() + done, ask, static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno);
    }
    // A regular file takes nothing only when it cannot grow.
    if (put == 0) return FromErrno(ENOSPC);
    done += static_cast<std::size_t>(put);
  }
  return Status::Ok();
}

// Clears the name for a new file: whatever is there goes, looked at by
// name and never opened, so that no link and no special file is followed
// or waited on.
Status RemoveForNewFile(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return Status::Ok();
    return FromErrno(errno);
  }
  if (S_ISDIR(status.st_mode)) return FromErrno(EISDIR);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return FromErrno(errno);
  return Status::Ok();
}

// A file made new at a name where nothing is: created exclusively, so an
// entry that appeared since the name was cleared (a link planted in
// between) is refused rather than opened.
class NewFile {
 public:
  // With readable, the opening reads too, so that what it wrote is read
  // back from this very file.
  explicit NewFile(std::string path, bool readable = false)
      : path_(std::move(path)),
        file_(open(
            path_.c_str(),
            (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
            0666)) {
    if (file_.get() < 0) error_ = errno;
    if (file_.get() >= 0 && fstat(file_.get(), &made_) != 0) made_ = {};
  }
  bool made() const { return file_.get() >= 0; }
  // Why the file could not be made.
  int error() const { return error_; }
  int get() const { return file_.get(); }
  // The name still holds the file made here.
  bool AtItsName() const {
    struct stat named;
    return lstat(path_.c_str(), &named) == 0 && named.st_dev == made_.st_dev &&
           named.st_ino == made_.st_ino;
  }

  // Closes the file; when writing it (or closing it) failed, removes it,
  // so that no part of it is left behind, unless the name has since been
  // given to another entry.
  Status Finish(Status written) {
    if (written.ok()) {
      if (file_.Close() == 0) return written;
      written = FromErrno(errno);
    }
    if (file_.get() >= 0) file_.Close();
    if (AtItsName()) unlink(path_.c_str());
    return written;
  }

 private:
  std::string path_;
  Descriptor file_;
  struct stat made_ {};
  int error_ = 0;
};

std::int64_t StampOf(const struct stat& status) {
  return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

}  // namespace

Status ListFolderDetails(const std::string& path, bool examineFiles, FolderDetails& out) {
  out = FolderDetails();
  const int fd =
      open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FromErrno(errno);
  DIR* opened = fdopendir(fd);
  if (opened == nullptr) {
    const int error = errno;
    close(fd);
    return FromErrno(error);
  }
  const FolderListing folder(opened);
  struct stat own;
  if (fstat(fd, &own) != 0) return FromErrno(errno);
  // A descriptor of its own for the files' openings: the listing's goes
  // with it.
  const int held = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (held >= 0)
    out.openFolder = std::shared_ptr<void>(new int(held), [](void* kept) {
      close(*static_cast<int*>(kept));
      delete static_cast<int*>(kept);
    });
  out.device = static_cast<std::uint64_t>(own.st_dev);
  out.inode = static_cast<std::uint64_t>(own.st_ino);
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(folder.get());
    if (entry == nullptr) {
      // A folder that stops answering half-way is as unreadable as one that
      // never answered: a part of it would pass for the whole.
      if (errno != 0) return FromErrno(errno);
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    EntryDetails details;
    details.name = name;
    details.hidden = name[0] == '.';
    // The listing tells a file's kind on most file systems; only folders
    // then need a look, for their device and number.
    if (!examineFiles && entry->d_type == DT_REG) {
      details.kind = EntryKind::RegularFile;
      out.entries.push_back(std::move(details));
      continue;
    }
    if (!examineFiles && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN &&
        entry->d_type != DT_LNK) {
      details.kind = entry->d_type == DT_FIFO                             ? EntryKind::Pipe
                     : entry->d_type == DT_CHR || entry->d_type == DT_BLK ? EntryKind::Device
                     : entry->d_type == DT_SOCK                           ? EntryKind::Socket
                                                                          : EntryKind::Other;
      out.entries.push_back(std::move(details));
      continue;
    }
    struct stat status;
    // The entry itself: a link is looked at, not followed.
    if (fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
      details.kind = KindOf(status.st_mode);
      if (details.kind == EntryKind::RegularFile) {
        details.examined = true;
        details.length = static_cast<std::uint64_t>(status.st_size);
        details.modified = StampOf(status);
      }
      details.device = static_cast<std::uint64_t>(status.st_dev);
      details.inode = static_cast<std::uint64_t>(status.st_ino);
    } else if (errno == ENOENT) {
      continue;  // gone since the listing
    }
    out.entries.push_back(std::move(details));
  }
  return Status::Ok();
}

Status CreateNewRegularFile(const std::string& path, std::string_view data) {
  // O_EXCL: made here or refused, whatever is there, a link included.
  Descriptor file(
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
  if (file.get() < 0) return FromErrno(errno);
  const Status written = WriteAll(file.get(), 0, data);
  if (file.Close() != 0 && written.ok()) return FromErrno(errno);
  return written;
}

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

Status ExamineEntry(const std::string& path, EntryKind& kind) {
  kind = EntryKind::Absent;
  // The entry itself, link or not: one look at it by name, which needs no
  // right to read it and opens nothing (a pipe or a device never waits).
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return Status::Ok();
    return FromErrno(error);
  }
  kind = KindOf(status.st_mode);
  return Status::Ok();
}

Status WriteIntoRegularFile(const std::string& path, std::uint64_t offset,
                            const std::string& data) {
  // O_NOFOLLOW: a link at the target is refused, never written through.
  // O_NONBLOCK: a pipe or a device never holds the opening.
  Descriptor file(open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return WriteOpenFailure(path, errno);
  struct stat status;
  if (fstat(file.get(), &status) != 0) return FromErrno(errno);
  if (!S_ISREG(status.st_mode))
    return Status::Failure(NotARegularFileReason(KindOf(status.st_mode)));
  if (Status written = WriteAll(file.get(), offset, data); !written.ok()) return written;
  if (file.Close() != 0) return FromErrno(errno);
  return Status::Ok();
}

Status CreateNewFile(const std::string& path, const std::string& data) {
  if (Status removed = RemoveForNewFile(path); !removed.ok()) return removed;
  NewFile file(path);
  if (!file.made()) return FromErrno(errno);
  return file.Finish(WriteAll(file.get(), 0, data));
}

Status CopyToNewFile(const std::string& from, const std::string& to) {
  const Descriptor source(open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (source.get() < 0) return FromErrno(errno);
  struct stat status;
  if (fstat(source.get(), &status) != 0) return FromErrno(errno);
  if (S_ISDIR(status.st_mode)) return FromErrno(EISDIR);
  if (!S_ISREG(status.st_mode)) return Status::Failure(kNotARegularFile);
  // Removing the target first would remove the source itself.
  struct stat target;
  if (lstat(to.c_str(), &target) == 0 && target.st_dev == status.st_dev &&
      target.st_ino == status.st_ino)
    return FromErrno(EEXIST);
  if (Status removed = RemoveForNewFile(to); !removed.ok()) return removed;
  NewFile file(to);
  if (!file.made()) return FromErrno(errno);
  std::string piece;
  std::uint64_t position = 0;
  for (;;) {
    piece.resize(static_cast<std::size_t>(kCopyPiece));
    const ssize_t got =
        pread(source.get(), piece.data(), piece.size(), static_cast<off_t>(position));
    if (got < 0) {
      if (errno == EINTR) continue;
      return file.Finish(FromErrno(errno));
    }
    if (got == 0) break;
    piece.resize(static_cast<std::size_t>(got));
    if (Status written = WriteAll(file.get(), position, piece); !written.ok())
      return file.Finish(written);
    position += static_cast<std::uint64_t>(got);
  }
  return file.Finish(Status::Ok());
}

Status SetRegularFileLength(const std::string& path, std::uint64_t length, bool create) {
  int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (create) flags |= O_CREAT | O_EXCL;
  Descriptor file(open(path.c_str(), flags, 0666));
  if (file.get() < 0) return WriteOpenFailure(path, errno);
  struct stat status;
  if (fstat(file.get(), &status) != 0) return FromErrno(errno);
  if (!S_ISREG(status.st_mode))
    return Status::Failure(NotARegularFileReason(KindOf(status.st_mode)));
  constexpr auto kLargestLength = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  if (length > kLargestLength) return FromErrno(EFBIG);
  if (ftruncate(file.get(), static_cast<off_t>(length)) != 0) return FromErrno(errno);
  if (file.Close() != 0) return FromErrno(errno);
  return Status::Ok();
}

Status SyncToDisk(const std::filesystem::path& path, bool folder) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (folder ? O_DIRECTORY : 0);
  const Descriptor file(open(path.c_str(), flags));
  if (file.get() < 0) return FromErrno(errno);
  while (fsync(file.get()) != 0) {
    if (errno != EINTR) return FromErrno(errno);
  }
  return Status::Ok();
}

namespace {

// Reads the file that opening (a descriptor or -1, with errno telling why)
// gave, as ReadRegularFile does.
RegularFileRead ReadOpened(int opened, std::uint64_t offset, std::uint64_t count,
                           std::string& out) {
  RegularFileRead read;
  const Descriptor file(opened);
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
    read.other = true;
    read.status = FromErrno(EISDIR);
    return read;
  }
  if (!S_ISREG(status.st_mode)) {
    read.other = true;
    read.status = Status::Failure(kNotARegularFile);
    return read;
  }
  read.regular = true;
  read.length = static_cast<std::uint64_t>(status.st_size);
  read.modified = StampOf(status);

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

// O_NONBLOCK: opening a pipe with no writer, or a device, returns at once
// instead of waiting; a regular file reads the same with it.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::uint64_t offset, std::uint64_t count,
                                std::string& out) {
  // The path's bytes are the name, so no path object is made for it.
  return ReadOpened(open(path.c_str(), kReadFlags), offset, count, out);
}

RegularFileRead ReadRegularFileIn(const FolderDetails& folder, const std::string& name,
                                  std::uint64_t count, std::string& out) {
  if (folder.openFolder == nullptr) {
    errno = EBADF;
    return ReadOpened(-1, 0, count, out);
  }
  const int folderFd = *static_cast<const int*>(folder.openFolder.get());
  // A walk of a tree follows no link: one put there since the listing is
  // refused too.
  return ReadOpened(openat(folderFd, name.c_str(), kReadFlags | O_NOFOLLOW), 0, count, out);
}

namespace {

// The bytes go through the descriptor that made the file, from the first
// piece to the sync and the reading back.
class PosixNewFileWriter final : public NewFileWriter {
 public:
  explicit PosixNewFileWriter(std::string path) : file_(std::move(path), true) {}
  ~PosixNewFileWriter() override {
    if (!finished_) static_cast<void>(file_.Finish(Status::Failure("unfinished")));
  }
  PosixNewFileWriter(const PosixNewFileWriter&) = delete;
  PosixNewFileWriter& operator=(const PosixNewFileWriter&) = delete;

  bool made() const { return file_.made(); }
  int error() const { return file_.error(); }

  Status Append(std::string_view data) override {
    const Status written = WriteAll(file_.get(), length_, data);
    if (written.ok()) length_ += data.size();
    return written;
  }

  Status ReadBack(std::uint64_t offset, std::uint64_t count, std::string& out) override {
    out.clear();
    // A descriptor of its own for the reading, on the same open file.
    return ReadOpened(fcntl(file_.get(), F_DUPFD_CLOEXEC, 0), offset, count, out).status;
  }

  Status Sync() override {
    while (fsync(file_.get()) != 0) {
      if (errno != EINTR) return FromErrno(errno);
    }
    return Status::Ok();
  }

  Status Finish() override {
    finished_ = true;
    // A file moved away from its name, or another entry put there, is no
    // longer the file that the name stands for.
    if (!file_.AtItsName())
      return file_.Finish(Status::Failure("the new file was replaced while it was written"));
    return file_.Finish(Status::Ok());
  }

 private:
  NewFile file_;
  std::uint64_t length_ = 0;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path, Status& status) {
  status = RemoveForNewFile(path);
  if (!status.ok()) return nullptr;
  auto writer = std::make_unique<PosixNewFileWriter>(path);
  if (!writer->made()) {
    status = FromErrno(writer->error());
    return nullptr;
  }
  status = Status::Ok();
  return writer;
}

}  // namespace pitboard::platform
