// Installations and recoveries killed at every file operation, in child
// processes, and two installations into one folder at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installer.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempFolder;

// A demo game whose slot 3 has no track file, and a set that replaces
// track files, makes slot 3's, and takes an installed circuit.
struct CrashGame {
  CrashGame() {
    const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
    EXPECT_TRUE(MakeDemoGame(dir, *local).ok());
    fs::remove(F1CT(dir, 3));
    std::vector<std::string> trackset;
    for (const auto& entry : fs::directory_iterator(TracksetDirIn(dir)))
      trackset.push_back(entry.path().string());
    std::sort(trackset.begin(), trackset.end());
    EXPECT_GE(trackset.size(), 3u);
    set = {trackset[0], trackset[1], trackset[2], F1CT(dir, 1)};
    game.GameDir = dir;
    game.GameExePath = GameExePathIn(dir);
    language = {Edition::English, temp.Join("none.dic")};
  }

  // Installs the set in a child process, with the file system prepared by
  // arrange; the child's exit status: 0 installed, 1 not.
  int InstallInChild(const std::function<void(FaultyFileSystem&)>& arrange) const {
    const pid_t child = fork();
    if (child == 0) {
      FaultyFileSystem files;
      arrange(files);
      TrackInfo current;
      _exit(InstallSet(set, game, language, current, files).status.ok() ? 0 : 1);
    }
    return Wait(child);
  }

  // Recovers in a child process whose file system ends it at change n.
  int RecoverInChild(int n, bool torn) const {
    const pid_t child = fork();
    if (child == 0) {
      FaultyFileSystem files;
      files.ExitAtChange(n, torn);
      const RecoveryResult result = RecoverGameFolder(dir, files);
      _exit(result.outcome == RecoveryResult::Outcome::kFailed ? 1 : 0);
    }
    return Wait(child);
  }

  // Recovers with fresh objects and says what it did.
  RecoveryResult Recover() const {
    const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
    return RecoverGameFolder(dir, *local);
  }

  static int Wait(pid_t child) {
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WEXITSTATUS(status);
  }

  TempFolder temp;
  const std::string dir = temp.Join("GP2");
  GameFolder game;
  Language language;
  std::vector<std::string> set;
};

// The changes of a whole installation of the set, and the folder after it.
struct Reference {
  std::vector<std::string> log;
  Snapshot after;
};

Reference InstallWhole() {
  CrashGame g;
  FaultyFileSystem files;
  TrackInfo current;
  EXPECT_TRUE(InstallSet(g.set, g.game, g.language, current, files).status.ok());
  return {files.changeLog(), TakeSnapshot(g.temp.path())};
}

// The number of the change that removes the journal: a kill after it leaves
// the installation done.
int JournalRemoval(const std::vector<std::string>& log) {
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].starts_with("DeleteFile ") && log[i].ends_with(kJournalName))
      return static_cast<int>(i) + 1;
  ADD_FAILURE() << "no change removes the journal";
  return 0;
}

TEST(CrashRecoveryTest, AKillAtAnyOperationOfAnInstallationIsPutBackByTheRecovery) {
  const Reference reference = InstallWhole();
  const int count = static_cast<int>(reference.log.size());
  const int removal = JournalRemoval(reference.log);
  ASSERT_GT(count, 20);
  for (int n = 1; n <= count; ++n) {
    for (const bool torn : {false, true}) {
      SCOPED_TRACE("killed at change " + std::to_string(n) + ", " + reference.log[n - 1] +
                   (torn ? ", its write torn" : ""));
      CrashGame g;
      const Snapshot before = TakeSnapshot(g.temp.path());
      ASSERT_EQ(g.InstallInChild([&](FaultyFileSystem& files) { files.ExitAtChange(n, torn); }),
                FaultyFileSystem::kKilledExitStatus);
      const RecoveryResult recovery = g.Recover();
      EXPECT_NE(recovery.outcome, RecoveryResult::Outcome::kFailed) << recovery.message;
      // Once its journal is gone the installation is done and stays so.
      if (n <= removal) {
        EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before) << recovery.message;
      } else {
        EXPECT_EQ(recovery.outcome, RecoveryResult::Outcome::kNothing);
        EXPECT_TRUE(TakeSnapshot(g.temp.path()) == reference.after);
      }
      // Nothing of the installation's own is left behind.
      EXPECT_FALSE(fs::exists(JournalPathIn(g.dir)));
      EXPECT_FALSE(fs::exists(LockPathIn(g.dir)));
    }
  }
}

TEST(CrashRecoveryTest, AKillDuringTheRecoveryIsPutBackByTheNextOne) {
  const Reference reference = InstallWhole();
  const int removal = JournalRemoval(reference.log);
  // Killed half-way through the track files, and just before the journal
  // goes, when everything is written and all of it must be undone.
  for (const int n : {removal / 2, removal}) {
    for (int m = 1;; ++m) {
      const bool torn = m % 2 == 1;
      SCOPED_TRACE("installation killed at change " + std::to_string(n) +
                   ", recovery killed at change " + std::to_string(m));
      CrashGame g;
      const Snapshot before = TakeSnapshot(g.temp.path());
      ASSERT_EQ(g.InstallInChild([&](FaultyFileSystem& files) { files.ExitAtChange(n, false); }),
                FaultyFileSystem::kKilledExitStatus);
      const int recovered = g.RecoverInChild(m, torn);
      const RecoveryResult recovery = g.Recover();
      EXPECT_NE(recovery.outcome, RecoveryResult::Outcome::kFailed) << recovery.message;
      EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before) << recovery.message;
      EXPECT_FALSE(fs::exists(JournalPathIn(g.dir)));
      if (recovered != FaultyFileSystem::kKilledExitStatus) {
        EXPECT_EQ(recovered, 0);
        EXPECT_GT(m, 10);  // the recovery did make changes before it ended
        break;
      }
    }
  }
}

TEST(CrashRecoveryTest, OfTwoInstallationsStartedTogetherOneWinsAndTheOtherIsRefused) {
  // What each set alone leaves in the folder.
  CrashGame first;
  CrashGame second;
  std::swap(second.set[0], second.set[2]);
  std::vector<Snapshot> alone;
  for (const CrashGame* g : {&first, &second}) {
    CrashGame fresh;
    fresh.set = g->set;
    for (std::string& path : fresh.set)
      path = fresh.dir + path.substr(g->dir.size());  // the same files there
    FaultyFileSystem files;
    TrackInfo current;
    ASSERT_TRUE(InstallSet(fresh.set, fresh.game, fresh.language, current, files).status.ok());
    alone.push_back(TakeSnapshot(fresh.dir));
  }

  // Both sets into the first game, from two processes let go at once; each
  // change takes a while, as on a slow disk.
  std::vector<std::string> sets[2] = {first.set, second.set};
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    if (children[i] == 0) {
      close(gate[1]);
      char go = 0;
      if (read(gate[0], &go, 1) != 1) _exit(9);
      FaultyFileSystem files;
      files.SlowChanges(20);
      TrackInfo current;
      const InstallResult result = InstallSet(sets[i], first.game, first.language, current, files);
      if (result.status.ok()) _exit(0);
      _exit(result.status.error() == "Another installation into " + first.dir + " is running." ? 3
                                                                                               : 1);
    }
  }
  close(gate[0]);
  ASSERT_EQ(write(gate[1], "gg", 2), 2);
  close(gate[1]);
  const int statuses[2] = {CrashGame::Wait(children[0]), CrashGame::Wait(children[1])};
  ASSERT_TRUE((statuses[0] == 0 && statuses[1] == 3) || (statuses[0] == 3 && statuses[1] == 0))
      << statuses[0] << " and " << statuses[1];
  const int winner = statuses[0] == 0 ? 0 : 1;
  EXPECT_TRUE(TakeSnapshot(first.dir) == alone[static_cast<std::size_t>(winner)]);
}

}  // namespace
}  // namespace pitboard
