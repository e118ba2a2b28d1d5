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
    // none, and tries again (see TryLockFile).
    unlink(path_.c_str());
    close(fd_);
  }

 private:
  std::string path_;
  int fd_;
};

Status FromErrno(int error) { return Status::Failure(std::strerror(error)); }

}  // namespace

LockAttempt TryLockFile(const std::string& path) {
  LockAttempt attempt;
  // A few rounds at most: each one lost to a holder that removed the file
  // between our opening and our lock.
  for (int round = 0; round < 8; ++round) {
    // O_NOFOLLOW: a link put in the lock file's place is never followed.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
      attempt.status = FromErrno(errno);
      return attempt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) {
        attempt.heldElsewhere = true;
        attempt.status = FromErrno(error);
      } else {
        attempt.status = FromErrno(error);
      }
      return attempt;
    }
    struct stat opened;
    struct stat named;
    if (fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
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
