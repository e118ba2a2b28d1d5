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

std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  if (CopyFileW(from.c_str(), to.c_str(), FALSE)) return {};
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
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

Status WriteRegularFile(const std::string& text, std::uint64_t offset, const std::string& data,
                        bool replaceWhole) {
  // The link itself is opened, never its target, and checked before any
  // byte is written; the file is cut only once it is known to be a file.
  Handle file(CreateFileW(NativePath(text).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          replaceWhole ? OPEN_ALWAYS : OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    EntryKind kind = EntryKind::Absent;
    if (ExamineEntry(text, kind).ok() && kind != EntryKind::Absent &&
        kind != EntryKind::RegularFile)
      return Status::Failure(NotARegularFileReason(kind));
    return FromSystemError(error);
  }
  const EntryKind kind = KindOf(file.get());
  if (kind != EntryKind::RegularFile) return Status::Failure(NotARegularFileReason(kind));
  if (replaceWhole) {
    offset = 0;
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get()))
      return FromSystemError(GetLastError());
  }
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN))
    return FromSystemError(GetLastError());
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

Status CreateNewRegularFile(const std::string& text, const std::string& data) {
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

}  // namespace pitboard::platform
