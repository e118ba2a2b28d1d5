#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_lock.h"

namespace pitboard::platform {
namespace {

class FlockedFile final : public FileLock {
 public:
  FlockedFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~FlockedFile() override {
    // Removed while still held: a process that opened the file before
    // finds, once it has the lock, that the path names another file or
    // none, and tries again (see TryLockFile). Removing needs the right to
    // change the folder, not the file.
    unlink(path_.c_str());
    close(fd_);
  }

 private:
  std::string path_;
  int fd_;
};

Status FromErrno(int error) { return Status::Failure(std::strerror(error)); }

// Why the lock file at path cannot be used, naming it: the player must
// know which file stands in the way.
Status LockFileFailure(const std::string& path, const char* what, int error) {
  std::string reason = "the lock file " + path + " " + what + ": " + std::strerror(error);
  struct stat status;
  if ((error == EACCES || error == EPERM) && lstat(path.c_str(), &status) == 0 &&
      status.st_uid != geteuid())
    reason += "; it belongs to another user, and can be removed once no installation is running";
  return Status::Failure(reason);
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file is opened only for reading, which flock needs no more for:
// a lock file that the player may not write (left by a run as another
// user) still locks.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

LockAttempt TryLockFile(const std::string& path) {
  LockAttempt attempt;
  // A few rounds at most: each one lost to a holder that removed the file
  // between our opening and our lock, or to an entry replaced meanwhile.
  for (int round = 0; round < 8; ++round) {
    struct stat named;
    int fd = -1;
    if (lstat(path.c_str(), &named) != 0) {
      if (errno != ENOENT) {
        attempt.status = LockFileFailure(path, "cannot be looked at", errno);
        return attempt;
      }
      // Made new and exclusively: a link planted meanwhile is refused.
      fd = open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0644);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        attempt.status = LockFileFailure(path, "cannot be made", errno);
        return attempt;
      }
    } else if (!S_ISREG(named.st_mode) || named.st_nlink != 1) {
      // Not a lock file of ours, which is made alone under its name: a
      // link (symbolic or hard) or a special file, removed unopened.
      if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        attempt.status =
            LockFileFailure(path, "is a link or a special file and cannot be removed", errno);
        return attempt;
      }
      continue;
    } else {
      fd = open(path.c_str(), kOpenFlags);
      if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP) continue;  // replaced meanwhile
        attempt.status = LockFileFailure(path, "cannot be opened", errno);
        return attempt;
      }
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      attempt.heldElsewhere = error == EWOULDBLOCK;
      attempt.status = FromErrno(error);
      return attempt;
    }
    struct stat opened;
    if (fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && SameEntry(opened, named) &&
        S_ISREG(opened.st_mode) && opened.st_nlink == 1) {
      attempt.lock = std::make_unique<FlockedFile>(path, fd);
      attempt.status = Status::Ok();
      return attempt;
    }
    close(fd);  // the holder before us removed it: take the one there now
  }
  attempt.heldElsewhere = true;
  attempt.status = Status::Failure("the lock file keeps changing");
  return attempt;
}

}  // namespace pitboard::platform
