// What others may have left at the names that the tool makes in a game
// folder (its temporary files, kept seasons, journal and lock): a link
// planted there, or a lock file left by a run as another user.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "game/rollback_journal.h"
#include "killed_run_posix.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

class OwnNamesTest : public DemoGameCliTest {
 protected:
  std::vector<std::string> Install() const {
    return {"install",
            game_,
            "--dic",
            dic_,
            Trackset("cote.dat"),
            Trackset("ostra.dat"),
            Trackset("azzurro.dat")};
  }

  // Runs the installation in a child process that ends at change n, as a
  // crash or a power cut ends it.
  void InstallKilledAt(int n) const { RunKilledAtChange(Install(), n); }

  // The changes of a whole installation, the last two of them the removal
  // of its journal and the folder's sync.
  int ChangesOfAnInstallation() const {
    const Snapshot before = TakeSnapshot(game_);
    FaultyFileSystem counting;
    const CliRun run = RunTool(Install(), counting);
    EXPECT_EQ(run.status, 0) << run.err;
    // Put back as it was: the kept seasons go.
    fs::remove_all(game_);
    EXPECT_EQ(RunTool({"demo", game_}).status, 0);
    EXPECT_TRUE(TakeSnapshot(game_) == before);
    return counting.changes();
  }

  std::string outside_ = temp_.Write("outside/notes.txt", "the player's notes");
};

// A hard or a symbolic link at any name that undo, restore, recover or an
// installation makes is removed unopened and the file made new: the file
// that it names, outside the game folder, keeps its bytes, no file of the
// game's becomes it, and the command does what it was asked.
TEST_F(OwnNamesTest, ALinkPlantedAtAnyOfItsNamesIsNeverWrittenThrough) {
  const int changes = ChangesOfAnInstallation();
  ASSERT_GT(changes, 3);
  struct Command {
    std::string what;
    std::function<CliRun()> run;
  };
  const std::vector<Command> commands = {
      {"undo",
       [&] {
         return RunTool({"undo", "--dic", dic_, game_});
       }},
      {"restore",
       [&] {
         return RunTool({"restore", "--dic", dic_, game_});
       }},
      {"recover",
       [&] {
         return RunTool({"recover", game_});
       }},
      {"install", [&] { return RunTool(Install()); }},
  };
  const std::vector<std::string> names = {
      "circuits/f1ct01.dat.pitboard-new",  "circuits/f1ct03.dat.pitboard-new",
      "circuits/f1ct01.dat.pitboard-old",  "pitboard-undo.season.pitboard-new",
      "pitboard-undo.season.pitboard-old", "pitboard-original.season.pitboard-new",
      "pitboard.journal.pitboard-new",     kLockName,
  };
  for (const Command& command : commands) {
    for (const std::string& name : names) {
      for (const bool hard : {true, false}) {
        SCOPED_TRACE(command.what + ", " + (hard ? "a hard" : "a symbolic") + " link at " + name);
        fs::remove_all(game_);
        ASSERT_EQ(RunTool({"demo", game_}).status, 0);
        if (command.what == "recover") {
          // Killed before its journal went: everything is put back.
          InstallKilledAt(changes - 2);
        } else {
          ASSERT_EQ(RunTool(Install()).status, 0);
        }
        const std::string planted = game_ + "/" + name;
        fs::remove(planted);  // a killed installation leaves its lock file
        if (hard) {
          fs::create_hard_link(outside_, planted);
        } else {
          fs::create_symlink(outside_, planted);
        }
        const CliRun run = command.run();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFileBytes(outside_), "the player's notes");
        // No file of the game's became the player's file.
        for (const auto& entry : fs::recursive_directory_iterator(game_)) {
          if (entry.path() != planted && fs::is_regular_file(fs::symlink_status(entry.path()))) {
            EXPECT_EQ(fs::hard_link_count(entry.path()), 1u) << entry.path();
          }
        }
        EXPECT_FALSE(fs::exists(JournalPathIn(game_)));
      }
    }
  }
}

// A lock file that a run as another user (root) left behind, which the
// player may read but not write, stands in the way of no later command;
// the command removes it when it is done.
TEST_F(OwnNamesTest, ALockFileLeftByAnotherUserStandsInTheWayOfNothing) {
  const std::string lock = LockPathIn(game_);
  temp_.Write("gp2/" + std::string(kLockName), "");
  const bool root = geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  if (root) {
    // The player (nobody) owns the game; the lock file stays root's.
    for (const auto& entry : fs::recursive_directory_iterator(temp_.path()))
      ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(temp_.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
    fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  } else {
    fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const pid_t child = fork();
  if (child == 0) {
    if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(90);
    if (RunTool(Install()).status != 0) _exit(1);
    if (fs::exists(lock)) _exit(2);
    if (RunTool({"undo", "--dic", dic_, game_}).status != 0) _exit(3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace pitboard::testing
