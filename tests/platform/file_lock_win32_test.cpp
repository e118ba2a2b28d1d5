// The lock of a game folder on Windows, met with what may be left at the
// lock file's name.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/file_lock.h"
#include "platform/native_files.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// A hard link at the lock file's name is no lock file of ours: it goes,
// the lock is taken on a new file, and the file it shared keeps its bytes.
// The lock is exclusive, and letting it go removes the lock file.
TEST(FileLockOnWindows, AHardLinkAtTheNameIsReplacedAndTheLockIsExclusive) {
  TempFolder temp;
  const std::string outside = temp.Write("outside\\notes.txt", "the player's notes");
  const std::string lock = temp.Join("pitboard.lock");
  ASSERT_TRUE(CreateHardLinkW(NativePath(lock).c_str(), NativePath(outside).c_str(), nullptr));
  LockAttempt taken = TryLockFile(lock);
  ASSERT_TRUE(taken.lock) << taken.status.error();
  const LockAttempt again = TryLockFile(lock);
  EXPECT_FALSE(again.lock);
  EXPECT_TRUE(again.heldElsewhere) << again.status.error();
  taken.lock.reset();
  EXPECT_FALSE(std::filesystem::exists(NativePath(lock)));
  EXPECT_EQ(ReadFileBytes(outside), "the player's notes");
}

// A lock file left read-only (by another program, or a run as another
// user) still locks: the lock needs no write access to it.
TEST(FileLockOnWindows, AReadOnlyLockFileStillLocks) {
  TempFolder temp;
  const std::string lock = temp.Write("pitboard.lock", "");
  ASSERT_TRUE(SetFileAttributesW(NativePath(lock).c_str(), FILE_ATTRIBUTE_READONLY));
  LockAttempt taken = TryLockFile(lock);
  ASSERT_TRUE(taken.lock) << taken.status.error();
  const LockAttempt again = TryLockFile(lock);
  EXPECT_FALSE(again.lock);
  EXPECT_TRUE(again.heldElsewhere) << again.status.error();
  taken.lock.reset();
  // The folder can be removed with the test's files.
  SetFileAttributesW(NativePath(lock).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace pitboard::platform
