#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <system_error>

#include "platform/file_lock.h"
#include "platform/native_files.h"

namespace pitboard::platform {
namespace {

class LockedFile final : public FileLock {
 public:
  explicit LockedFile(HANDLE handle) : handle_(handle) {}
  // Closing the last handle lets the lock go and, by FILE_FLAG_DELETE_ON_CLOSE
  // where it could be asked for, removes the file.
  ~LockedFile() override { CloseHandle(handle_); }

 private:
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string SystemReason(DWORD error) {
  return std::error_code(static_cast<int>(error), std::system_category()).message();
}

// Names the lock file: the player must know which file stands in the way.
Status LockFileFailure(const std::string& path, DWORD error) {
  return Status::Failure("the lock file " + path + " cannot be opened: " + SystemReason(error));
}

}  // namespace

LockAttempt TryLockFile(const std::string& path) {
  LockAttempt attempt;
  // A few rounds at most: each one removes an entry that is no lock file of
  // ours (a link, or a file with other names), which its closing deletes.
  for (int round = 0; round < 8; ++round) {
    // Read access is all that LockFileEx needs, so a lock file that the
    // player may not write still locks. The entry itself is opened, never
    // what a link there names.
    bool deletes = true;  // closing the handle removes the file
    HANDLE handle = CreateFileW(
        NativePath(path).c_str(), GENERIC_READ | DELETE, kShareAll, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
      deletes = false;
      // A lock file that may not be removed (read-only, or another user's)
      // still locks when it may be read; it is left as it was found.
      handle =
          CreateFileW(NativePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
      if (handle == INVALID_HANDLE_VALUE) SetLastError(ERROR_ACCESS_DENIED);
    }
    if (handle == INVALID_HANDLE_VALUE) {
      attempt.status = LockFileFailure(path, GetLastError());
      return attempt;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes &
         (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
        information.nNumberOfLinks != 1) {
      // Closing deletes the name, never what it shares; where it may not
      // be deleted, it stands in the way.
      CloseHandle(handle);
      if (!deletes) {
        attempt.status = LockFileFailure(path, ERROR_ACCESS_DENIED);
        return attempt;
      }
      continue;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
      const DWORD error = GetLastError();
      attempt.heldElsewhere = error == ERROR_LOCK_VIOLATION;
      attempt.status = Status::Failure(SystemReason(error));
      CloseHandle(handle);
      return attempt;
    }
    attempt.lock = std::make_unique<LockedFile>(handle);
    return attempt;
  }
  attempt.heldElsewhere = true;
  attempt.status = Status::Failure("the lock file keeps changing");
  return attempt;
}

}  // namespace pitboard::platform
