#pragma once

#include <memory>
#include <string>

#include "platform/status.h"

namespace pitboard::platform {

// An exclusive lock on a file, held by this process until the object goes:
// flock on a lock file here, LockFileEx on Windows. The system lets it go
// when the process ends in any way, so a killed installation never leaves a
// game folder locked. The lock file is made new (exclusively) when missing
// and removed when the lock is let go, so the folder is left as it was
// found. It is opened for reading only, so that one left behind by a run as
// another user who let the player read it does not stand in the way; a
// link or a special file at its name is removed, never opened.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

// What trying to take the lock found.
struct LockAttempt {
  std::unique_ptr<FileLock> lock;  // the lock, when taken
  bool heldElsewhere = false;      // another process holds it now
  Status status;                   // why it could not be taken, naming the
                                   // lock file where that file is the cause
};

// Takes the lock on the file at path without waiting.
LockAttempt TryLockFile(const std::string& path);

}  // namespace pitboard::platform
