/*
 * Opens or creates the lock file, then locks its whole range without waiting; the open handle
 * passes to a LockedFile, whose end undoes both.
 */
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
  // Closing the last handle lets the lock go and, by FILE_FLAG_DELETE_ON_CLOSE,
  // removes the file.
  ~LockedFile() override { CloseHandle(handle_); }

 private:
  HANDLE handle_;
};

Status LastError() {
  return Status::Failure(
      std::error_code(static_cast<int>(GetLastError()), std::system_category()).message());
}

}  // namespace

LockAttempt TryLockFile(const std::string& path) {
  LockAttempt attempt;
  // Full sharing lets a second process open the file too, so it learns from LockFileEx that the
  // lock is held. A link at the path is opened itself, not followed.
  const HANDLE handle = CreateFileW(
      NativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    attempt.status = LastError();
    return attempt;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                  MAXDWORD, &whole)) {
    attempt.heldElsewhere = GetLastError() == ERROR_LOCK_VIOLATION;
    // The error is read before CloseHandle, which may replace it.
    attempt.status = LastError();
    CloseHandle(handle);
    return attempt;
  }
  attempt.lock = std::make_unique<LockedFile>(handle);
  return attempt;
}

}  // namespace pitboard::platform
