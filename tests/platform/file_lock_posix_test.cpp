// The lock of a game folder, met with what earlier runs and other people
// may have left at the lock file's name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempFolder;

// The user that root's runs of the test become, so that a file of root's
// is another user's file, as a root run leaves it for the player.
constexpr uid_t kNobody = 65534;

// Runs check as a user who did not make the lock file: as nobody in a
// child process where the test runs as root (CI, containers), else as the
// test's own user, from whom the file has been withheld by its mode. The
// check's result is its exit status: 0 when it held.
int AsAnotherUser(const std::function<int()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(90);
    _exit(check());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 91;
  return WEXITSTATUS(status);
}

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The other user may make and remove entries in the game folder, as
    // the player may in their own.
    fs::create_directory(game_);
    fs::permissions(game_, fs::perms::all);
  }

  // A lock file left behind by a run of another user: root's file, or the
  // test user's own with the given mode.
  void LeaveLockFile(fs::perms mode) const {
    temp_.Write("gp2/pitboard.lock", "");
    fs::permissions(lock_, mode);
  }

  TempFolder temp_;
  std::string game_ = temp_.Join("gp2");
  std::string lock_ = temp_.Join("gp2/pitboard.lock");
};

// A lock file that the player may read but not write still locks: the
// lock needs no write access, and letting it go removes the file.
TEST_F(FileLockTest, ALockFileThatCannotBeWrittenStillLocks) {
  LeaveLockFile(geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::others_read
                               : fs::perms::owner_read);
  const std::string lock = lock_;
  const int result = AsAnotherUser([&lock] {
    LockAttempt taken = TryLockFile(lock);
    if (!taken.lock) return 1;
    // The lock is exclusive: a second taking finds it held.
    const LockAttempt again = TryLockFile(lock);
    if (again.lock || !again.heldElsewhere) return 2;
    taken.lock.reset();
    return fs::exists(fs::symlink_status(lock)) ? 3 : 0;
  });
  EXPECT_EQ(result, 0);
}

// A lock file that the player may not even read stands in the way: the
// failure names it and says why.
TEST_F(FileLockTest, ALockFileThatCannotBeReadIsNamedWithTheReason) {
  LeaveLockFile(geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
  const std::string lock = lock_;
  const std::string expected =
      "the lock file " + lock + " cannot be opened: Permission denied" +
      (geteuid() == 0
           ? "; it belongs to another user, and can be removed once no installation is running"
           : "");
  const int result = AsAnotherUser([&] {
    const LockAttempt taken = TryLockFile(lock);
    if (taken.lock || taken.heldElsewhere) return 1;
    return taken.status.error() == expected ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(fs::exists(lock_));
}

// A link (hard or symbolic) or a special file at the lock file's name is
// no lock file of ours: it is removed unopened, the lock is taken on a new
// file, and the file that a link names is left as it was, where it was.
TEST_F(FileLockTest, ALinkOrASpecialFileAtTheNameIsReplacedUnopened) {
  const std::string outside = temp_.Write("outside/notes.txt", "the player's notes");
  struct Case {
    std::string what;
    std::function<void()> plant;
  };
  const std::vector<Case> cases = {
      {"a hard link", [&] { fs::create_hard_link(outside, lock_); }},
      {"a symbolic link", [&] { fs::create_symlink(outside, lock_); }},
      {"a dangling link", [&] { fs::create_symlink(temp_.Join("made.txt"), lock_); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(lock_.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    LockAttempt taken = TryLockFile(lock_);
    ASSERT_TRUE(taken.lock) << taken.status.error();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock_)));
    EXPECT_EQ(fs::hard_link_count(lock_), 1u);
    EXPECT_EQ(fs::hard_link_count(outside), 1u);
    taken.lock.reset();
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock_)));
    EXPECT_EQ(ReadFileBytes(outside), "the player's notes");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp_.Join("made.txt"))));
  }
}

}  // namespace
}  // namespace pitboard::platform
