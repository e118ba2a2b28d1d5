#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// The C library's descriptors: one opening gives the type, the length and
// the bytes of a file.
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include "platform/native_files.h"
#include "platform/wide_text_win32.h"

namespace pitboard::platform {
namespace {

// Reads after the first, of a file that grows while it is read.
constexpr std::uint64_t kChunk = 1 << 16;
// The most that one call of the C library reads or the system writes.
constexpr std::uint64_t kLargestRead = 1 << 30;

Status FromErrno(int error) { return Status::Failure(std::strerror(error)); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) _close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Status FromSystemError(DWORD error) {
  return Status::Failure(
      std::error_code(static_cast<int>(error), std::system_category()).message());
}

// Closes the handle when the work ends, whichever way.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  // Closes now, with the system's answer.
  bool Close() {
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE handle_;
};

// What an open handle stands for: a reparse point (a symbolic link or a
// junction, opened itself), a folder, a device, a pipe or a file.
EntryKind KindOf(HANDLE handle) {
  switch (GetFileType(handle)) {
    case FILE_TYPE_CHAR:
      return EntryKind::Device;
    case FILE_TYPE_PIPE:
      return EntryKind::Pipe;
    case FILE_TYPE_DISK:
      break;
    default:
      return EntryKind::Other;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) return EntryKind::Other;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return EntryKind::SymbolicLink;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
  return EntryKind::RegularFile;
}

bool IsAbsence(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Why opening text failed: the kind of what is there when it is no
// regular file, else the system's reason.
Status OpenFailure(const std::string& text, DWORD error);

// Writes all of data at offset into the open file.
Status WriteAll(HANDLE file, std::uint64_t offset, std::string_view data) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (offset > static_cast<std::uint64_t>(LLONG_MAX) - data.size() ||
      !SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
    return FromSystemError(GetLastError());
  std::size_t done = 0;
  while (done < data.size()) {
    const DWORD ask = static_cast<DWORD>(std::min<std::uint64_t>(data.size() - done, kLargestRead));
    DWORD put = 0;
    if (!::WriteFile(file, data.data() + done, ask, &put, nullptr))
      return FromSystemError(GetLastError());
    if (put == 0) return FromSystemError(ERROR_DISK_FULL);
    done += put;
  }
  return Status::Ok();
}

// Clears the name for a new file: whatever is there goes unopened, a link
// itself and never what it names; a folder is refused. The name of what
// was there, spelt as on disk, is kept for the new file (path becomes it):
// names are found whatever their letter case here, and a game copied from
// the CD keeps its capitals.
Status RemoveForNewFile(std::filesystem::path& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    path.replace_filename(found.cFileName);
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return IsAbsence(error) ? Status::Ok() : FromSystemError(error);
  }
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if (folder && !link) return Status::Failure(NotARegularFileReason(EntryKind::Folder));
  // A link to a folder is removed as a folder, which leaves the folder it
  // names as it is.
  const BOOL removed = folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
  if (!removed && !IsAbsence(GetLastError())) return FromSystemError(GetLastError());
  return Status::Ok();
}

// The entry at path is the file open as handle.
bool IsSameFile(HANDLE handle, const std::filesystem::path& path) {
  const Handle other(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (other.get() == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION a;
  BY_HANDLE_FILE_INFORMATION b;
  return GetFileInformationByHandle(handle, &a) && GetFileInformationByHandle(other.get(), &b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// A file made new at a name where nothing is: CREATE_NEW refuses an entry
// that appeared since the name was cleared (a link planted in between)
// rather than opening it.
class NewFile {
 public:
  // With readable, the handle reads too, so that what it wrote is read
  // back from this very file. No sharing of deletion: while the handle is
  // open, nothing else can remove, rename or replace the file's name.
  explicit NewFile(const std::filesystem::path& path, bool readable = false)
      : file_(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE | (readable ? GENERIC_READ : 0),
                          FILE_SHARE_READ, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)),
        error_(made() ? 0 : GetLastError()) {}
  bool made() const { return file_.get() != INVALID_HANDLE_VALUE; }
  // Why the file could not be made.
  DWORD error() const { return error_; }
  HANDLE get() const { return file_.get(); }

  // Closes the file; when writing it failed, removes it first through its
  // handle, so that no part of it is left behind and no other entry that
  // took its name is touched.
  Status Finish(Status written) {
    if (!written.ok()) {
      FILE_DISPOSITION_INFO remove{};
      remove.DeleteFile = TRUE;
      SetFileInformationByHandle(file_.get(), FileDispositionInfo, &remove, sizeof remove);
      return written;
    }
    if (!file_.Close()) return FromSystemError(GetLastError());
    return written;
  }

 private:
  Handle file_;
  DWORD error_;
};

Status OpenFailure(const std::string& text, DWORD error) {
  EntryKind kind = EntryKind::Absent;
  if (ExamineEntry(text, kind).ok() && kind != EntryKind::Absent && kind != EntryKind::RegularFile)
    return Status::Failure(NotARegularFileReason(kind));
  return FromSystemError(error);
}

}  // namespace

std::filesystem::path NativePath(const std::string& path) {
  if (path.empty()) return {};
  // A drive alone ("C:", the game folder of a game in a drive's root) names
  // the drive's root, which the library does not find without its backslash.
  if (path.size() == 2 && path[1] == ':') return NativePath(path + '\\');
  return std::filesystem::path(WideOf(CP_ACP, path));
}

std::string PathText(const std::filesystem::path& path) {
  // A letter that the code page lacks becomes "?", which is in no file's
  // name: a look-alike letter (an L for an L with a stroke) could name
  // another file that is there.
  return BytesOf(CP_ACP, path.native());
}

bool IsHiddenEntry(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

Status ExamineEntry(const std::string& text, EntryKind& kind) {
  kind = EntryKind::Absent;
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself; backup semantics
  // lets a folder be opened; no access right is asked for but attributes.
  const Handle entry(
      CreateFileW(NativePath(text).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (entry.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return IsAbsence(error) ? Status::Ok() : FromSystemError(error);
  }
  kind = KindOf(entry.get());
  return Status::Ok();
}

Status WriteIntoRegularFile(const std::string& text, std::uint64_t offset,
                            const std::string& data) {
  // The link itself is opened, never its target, and checked before any
  // byte is written.
  Handle file(CreateFileW(NativePath(text).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                          nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return OpenFailure(text, GetLastError());
  const EntryKind kind = KindOf(file.get());
  if (kind != EntryKind::RegularFile) return Status::Failure(NotARegularFileReason(kind));
  if (Status written = WriteAll(file.get(), offset, data); !written.ok()) return written;
  if (!file.Close()) return FromSystemError(GetLastError());
  return Status::Ok();
}

Status CreateNewFile(const std::string& text, const std::string& data) {
  std::filesystem::path path = NativePath(text);
  if (Status removed = RemoveForNewFile(path); !removed.ok()) return removed;
  NewFile file(path);
  if (!file.made()) return FromSystemError(GetLastError());
  return file.Finish(WriteAll(file.get(), 0, data));
}

Status CopyToNewFile(const std::string& fromText, const std::string& toText) {
  std::filesystem::path to = NativePath(toText);
  const Handle source(CreateFileW(NativePath(fromText).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (source.get() == INVALID_HANDLE_VALUE) return OpenFailure(fromText, GetLastError());
  const EntryKind kind = KindOf(source.get());
  if (kind != EntryKind::RegularFile) return Status::Failure(NotARegularFileReason(kind));
  // Removing the target first would remove the source itself.
  if (IsSameFile(source.get(), to))
    return Status::Failure(std::make_error_code(std::errc::file_exists).message());
  if (Status removed = RemoveForNewFile(to); !removed.ok()) return removed;
  NewFile file(to);
  if (!file.made()) return FromSystemError(GetLastError());
  std::string piece;
  std::uint64_t position = 0;
  for (;;) {
    piece.resize(static_cast<std::size_t>(kCopyPiece));
    DWORD got = 0;
    if (!ReadFile(source.get(), piece.data(), static_cast<DWORD>(piece.size()), &got, nullptr))
      return file.Finish(FromSystemError(GetLastError()));
    if (got == 0) break;
    piece.resize(got);
    if (Status written = WriteAll(file.get(), position, piece); !written.ok())
      return file.Finish(written);
    position += got;
  }
  return file.Finish(Status::Ok());
}

Status SetRegularFileLength(const std::string& text, std::uint64_t length, bool create) {
  Handle file(CreateFileW(NativePath(text).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          create ? CREATE_NEW : OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return OpenFailure(text, GetLastError());
  const EntryKind kind = KindOf(file.get());
  if (kind != EntryKind::RegularFile) return Status::Failure(NotARegularFileReason(kind));
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(length);
  if (length > static_cast<std::uint64_t>(LLONG_MAX) ||
      !SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()))
    return FromSystemError(GetLastError());
  if (!file.Close()) return FromSystemError(GetLastError());
  return Status::Ok();
}

Status ListFolderDetails(const std::string& text, bool, FolderDetails& out) {
  out = FolderDetails();
  std::wstring pattern = NativePath(text.empty() ? std::string(".") : text).native();
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  // The listing tells each entry's attributes, length and time itself, so
  // no entry is opened.
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return FromSystemError(GetLastError());
  DWORD error = ERROR_NO_MORE_FILES;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    EntryDetails details;
    details.name = PathText(std::filesystem::path(std::wstring(name)));
    const DWORD attributes = found.dwFileAttributes;
    details.hidden = (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    // A reparse point (a symbolic link, a junction) is the link itself.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      details.kind = EntryKind::SymbolicLink;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      details.kind = EntryKind::Folder;
    } else if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) {
      details.kind = EntryKind::Device;
    } else {
      details.kind = EntryKind::RegularFile;
      details.examined = true;
      details.length = (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
      details.modified =
          static_cast<std::int64_t>((std::uint64_t{found.ftLastWriteTime.dwHighDateTime} << 32) |
                                    found.ftLastWriteTime.dwLowDateTime);
    }
    out.entries.push_back(std::move(details));
  } while (FindNextFileW(search, &found) || ((error = GetLastError()), false));
  FindClose(search);
  if (error != ERROR_NO_MORE_FILES) return FromSystemError(error);
  return Status::Ok();
}

RegularFileRead ReadRegularFileIn(const FolderDetails&, const std::string&, std::uint64_t,
                                  std::string&) {
  // Folders are not held open here: the file system reads by path.
  RegularFileRead read;
  read.status = FromSystemError(ERROR_INVALID_HANDLE);
  return read;
}

Status CreateNewRegularFile(const std::string& text, std::string_view data) {
  // CREATE_NEW: made here or refused, whatever is there, a link included.
  Handle file(CreateFileW(NativePath(text).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return FromSystemError(GetLastError());
  std::size_t done = 0;
  while (done < data.size()) {
    const DWORD ask = static_cast<DWORD>(std::min<std::uint64_t>(data.size() - done, kLargestRead));
    DWORD put = 0;
    if (!::WriteFile(file.get(), data.data() + done, ask, &put, nullptr))
      return FromSystemError(GetLastError());
    if (put == 0) return FromSystemError(ERROR_DISK_FULL);
    done += put;
  }
  if (!file.Close()) return FromSystemError(GetLastError());
  return Status::Ok();
}

Status SyncToDisk(const std::filesystem::path& path, bool folder) {
  if (folder) return Status::Ok();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return Status::Failure(
        std::error_code(static_cast<int>(GetLastError()), std::system_category()).message());
  const BOOL flushed = FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (flushed) return Status::Ok();
  return Status::Failure(
      std::error_code(static_cast<int>(error), std::system_category()).message());
}

RegularFileRead ReadRegularFile(const std::string& text, std::uint64_t offset, std::uint64_t count,
                                std::string& out) {
  RegularFileRead read;
  const std::filesystem::path path = NativePath(text);
  int fd = -1;
  const errno_t opened =
      _wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
  const Descriptor file(opened == 0 ? fd : -1);
  if (file.get() < 0) {
    read.absent = opened == ENOENT;
    // Windows opens no folder as a file; the player hears why.
    std::error_code error;
    read.other = opened == EACCES && std::filesystem::is_directory(path, error);
    read.status = FromErrno(read.other ? EISDIR : opened);
    return read;
  }
  struct _stat64 status;
  if (_fstat64(file.get(), &status) != 0) {
    read.status = FromErrno(errno);
    return read;
  }
  // Devices (CON, NUL, a serial port) are character devices here.
  if ((status.st_mode & _S_IFMT) != _S_IFREG) {
    read.other = true;
    read.status = Status::Failure(kNotARegularFile);
    return read;
  }
  read.regular = true;
  read.length = static_cast<std::uint64_t>(status.st_size);
  // The stamp as the folder's listing gives it: the time of the last write
  // in 100-nanosecond steps.
  FILETIME written{};
  if (GetFileTime(reinterpret_cast<HANDLE>(_get_osfhandle(file.get())), nullptr, nullptr, &written))
    read.modified = static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) |
                                              written.dwLowDateTime);
  if (offset >= read.length) return read;  // past the end: nothing to read
  if (_lseeki64(file.get(), static_cast<__int64>(offset), SEEK_SET) < 0) {
    read.status = FromErrno(errno);
    return read;
  }
  // The first read asks for what the file holds from offset and one byte
  // more, which shows its end without another call; a file that grew since
  // its length was taken is read on in chunks.
  const std::uint64_t held = read.length - offset;
  std::uint64_t ask = std::min({count, held + 1, kLargestRead});
  out.reserve(out.size() + static_cast<std::size_t>(ask));
  while (count > 0) {
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(ask));
    const int got = _read(file.get(), out.data() + before, static_cast<unsigned>(ask));
    if (got < 0) {
      out.resize(before);
      read.status = FromErrno(errno);
      return read;
    }
    out.resize(before + static_cast<std::size_t>(got));
    if (static_cast<std::uint64_t>(got) < ask) break;
    count -= static_cast<std::uint64_t>(got);
    ask = count < kChunk ? count : kChunk;
  }
  return read;
}

namespace {

// The bytes go through the handle that made the file, from the first
// piece to the flush and the reading back.
class Win32NewFileWriter final : public NewFileWriter {
 public:
  explicit Win32NewFileWriter(const std::filesystem::path& path) : file_(path, true) {}
  ~Win32NewFileWriter() override {
    if (!finished_) static_cast<void>(file_.Finish(Status::Failure("unfinished")));
  }
  Win32NewFileWriter(const Win32NewFileWriter&) = delete;
  Win32NewFileWriter& operator=(const Win32NewFileWriter&) = delete;

  bool made() const { return file_.made(); }
  DWORD error() const { return file_.error(); }

  Status Append(std::string_view data) override {
    const Status written = WriteAll(file_.get(), length_, data);
    if (written.ok()) length_ += data.size();
    return written;
  }

  Status ReadBack(std::uint64_t offset, std::uint64_t count, std::string& out) override {
    out.clear();
    if (offset >= length_) return Status::Ok();
    count = std::min(count, length_ - offset);
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    while (count > 0) {
      const DWORD ask = static_cast<DWORD>(std::min<std::uint64_t>(count, kLargestRead));
      const std::size_t before = out.size();
      out.resize(before + ask);
      DWORD got = 0;
      if (!ReadFile(file_.get(), out.data() + before, ask, &got, &at)) {
        const DWORD error = GetLastError();
        out.resize(before);
        if (error == ERROR_HANDLE_EOF) break;
        return FromSystemError(error);
      }
      out.resize(before + got);
      if (got == 0) break;
      count -= got;
      offset += got;
      at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
      at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    }
    return Status::Ok();
  }

  Status Sync() override {
    if (!FlushFileBuffers(file_.get())) return FromSystemError(GetLastError());
    return Status::Ok();
  }

  Status Finish() override {
    finished_ = true;
    return file_.Finish(Status::Ok());
  }

 private:
  NewFile file_;
  std::uint64_t length_ = 0;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& text, Status& status) {
  std::filesystem::path path = NativePath(text);
  status = RemoveForNewFile(path);
  if (!status.ok()) return nullptr;
  auto writer = std::make_unique<Win32NewFileWriter>(path);
  if (!writer->made()) {
    status = FromSystemError(writer->error());
    return nullptr;
  }
  status = Status::Ok();
  return writer;
}

}  // namespace pitboard::platform
