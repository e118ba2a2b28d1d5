// The tool meets an interrupted installation: the recovery before each
// command, the recover command, the lock, and a signal while it installs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "killed_run_posix.h"
#include "platform/file_lock.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

class RecoverCommandTest : public DemoGameCliTest {
 protected:
  // A set of which the check finds nothing to say, so that standard error
  // holds the recovery's words alone.
  std::vector<std::string> Install() const {
    return {"install",
            game_,
            "--dic",
            dic_,
            Trackset("cote.dat"),
            Trackset("lakeside.dat"),
            Trackset("bergheim.dat")};
  }

  // Runs the installation in a child process that ends at change n, as a
  // crash or a power cut ends it.
  void InstallKilledAt(int n) const { RunKilledAtChange(Install(), n); }

  // Without program name and line end, since the message appears in two places: after
  // "pitboard-cli: " on the error stream of other commands, and alone on the output of recover.
  std::string Recovered() const {
    return "An installation into " + game_ +
           " was interrupted; its track files and gp2.exe have been put back as they were "
           "before it.";
  }

  // The changes of a whole installation of the set, counted on a copy of
  // the game so that this one stays as it is.
  std::vector<std::string> InstallationChanges() const {
    TempFolder other;
    const std::string game = other.Join("gp2");
    EXPECT_EQ(RunTool({"demo", game}).status, 0);
    std::vector<std::string> args = Install();
    args[1] = game;
    for (std::size_t i = 4; i < args.size(); ++i) args[i] = game + args[i].substr(game_.size());
    FaultyFileSystem files;
    EXPECT_EQ(RunTool(args, files).status, 0);
    return files.changeLog();
  }

  // The number of the first change whose log line ends with name.
  static int ChangeNumber(const std::vector<std::string>& log, const std::string& operation,
                          const std::string& name) {
    for (std::size_t i = 0; i < log.size(); ++i)
      if (log[i].starts_with(operation + " ") && log[i].ends_with(name))
        return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no change " << operation << " " << name;
    return 0;
  }

  // A change made once the journal is in place, with gp2.exe and some track
  // files changed.
  int AChangeUnderTheJournal() const {
    const std::vector<std::string> log = InstallationChanges();
    return ChangeNumber(log, "RenameFile", "f1ct05.dat");
  }

  // Initialized from game_, which works because the base class is constructed before this member.
  std::string journal_ = JournalPathIn(game_);
};

TEST_F(RecoverCommandTest, EachCommandOnTheGameFirstPutsBackAnInterruptedInstallation) {
  const Snapshot before = TakeSnapshot(game_);
  const std::string recovered = "pitboard-cli: " + Recovered() + "\n";
  // Killed with gp2.exe and some track files written.
  const std::vector<std::vector<std::string>> commands = {
      {"installed", "--dic", dic_, game_},
      {"info", "--game", game_, "--dic", dic_, TrackFile(1)},
      Install(),
  };
  const int change = AChangeUnderTheJournal();
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    InstallKilledAt(change);
    ASSERT_TRUE(fs::exists(journal_));
    const CliRun run = RunTool(command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, recovered);
    if (command[0] == "installed") {
      EXPECT_EQ(Lines(run.out), SeasonRows());
      EXPECT_TRUE(TakeSnapshot(game_) == before);
    }
    EXPECT_FALSE(fs::exists(journal_));
  }
}

TEST_F(RecoverCommandTest, RecoverSaysWhatItFoundAndDid) {
  const Snapshot before = TakeSnapshot(game_);
  CliRun run = RunTool({"recover", game_});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "No installation into " + game_ + " was interrupted: nothing to put back.\n");

  InstallKilledAt(AChangeUnderTheJournal());
  run = RunTool({"recover", game_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Recovered() + "\n");
  EXPECT_TRUE(TakeSnapshot(game_) == before);

  // A journal cut off while it was written, under its draft name: nothing
  // had changed.
  const std::string whole = EncodeJournal({{JournalEntry::Kind::kTrackFile, 1, 0, ""}});
  temp_.Write("gp2/" + std::string(kJournalName) + ".pitboard-new",
              whole.substr(0, whole.size() - 3));
  run = RunTool({"recover", game_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "An installation into " + game_ +
                         " was interrupted before it changed anything; the files it had begun "
                         "to write were removed.\n");
  EXPECT_TRUE(TakeSnapshot(game_) == before);

  ExpectOneLineFailure(RunTool({"recover", temp_.Join("nowhere")}), "no such folder");
  EXPECT_EQ(RunTool({"recover"}).status, 2);
}

// The game was put back even when the report is lost: exit 3, not 1.
TEST_F(RecoverCommandTest, ARecoveryWhoseReportIsLostExitsThree) {
  const Snapshot before = TakeSnapshot(game_);
  InstallKilledAt(AChangeUnderTheJournal());
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);  // as a full disk or a closed output leaves it
  EXPECT_EQ(cli::RunCli({"recover", game_}, out, err), 3);
  EXPECT_EQ(err.str(),
            "pitboard-cli: the interrupted installation was put back, but what was done could not "
            "be written to standard output\n");
  EXPECT_TRUE(TakeSnapshot(game_) == before);
}

// So does a command that put the game back before it began, whose own
// results changed nothing.
TEST_F(RecoverCommandTest, ResultsLostAfterTheRecoveryBeforeACommandExitThree) {
  const Snapshot before = TakeSnapshot(game_);
  InstallKilledAt(AChangeUnderTheJournal());
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(cli::RunCli({"installed", "--dic", dic_, game_}, out, err), 3);
  EXPECT_EQ(Lines(err.str()),
            (std::vector<std::string>{"pitboard-cli: " + Recovered(),
                                      "pitboard-cli: an interrupted installation was put back "
                                      "first, but the results could not be written to standard "
                                      "output"}));
  EXPECT_TRUE(TakeSnapshot(game_) == before);
}

TEST_F(RecoverCommandTest, ADamagedJournalIsKeptAndUndoLeadsBack) {
  const Snapshot before = TakeSnapshot(game_);
  // The medium goes away half-way: the journal stays, the folder mixed.
  FaultyFileSystem failing;
  failing.FailChangesFrom(AChangeUnderTheJournal());
  ASSERT_EQ(RunTool(Install(), failing).status, 1);
  std::string bytes = ReadFileBytes(journal_);
  bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 0x10);
  temp_.Write("gp2/" + std::string(kJournalName), bytes);
  const Snapshot mixed = TakeSnapshot(game_);

  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"recover", game_}, Install(),
        std::vector<std::string>{"installed", game_}}) {
    SCOPED_TRACE(command[0]);
    const CliRun run = RunTool(command);
    ExpectOneLineFailure(run, journal_ + " of an interrupted installation into " + game_ +
                                  " is damaged (its checks fail)");
    EXPECT_NE(run.err.find("pitboard-cli undo"), std::string::npos) << run.err;
    EXPECT_TRUE(TakeSnapshot(game_) == mixed);
  }
  const CliRun undo = RunTool({"undo", "--dic", dic_, game_});
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(Lines(undo.out), SeasonRows());
  EXPECT_FALSE(fs::exists(journal_));
  Snapshot season = TakeSnapshot(game_);
  std::erase_if(season, [](const auto& entry) { return entry.first.ends_with(".season"); });
  EXPECT_TRUE(season == before);
}

TEST_F(RecoverCommandTest, WhileAnotherInstallationHoldsTheFolderItsJournalIsLeftAlone) {
  InstallKilledAt(AChangeUnderTheJournal());
  const Snapshot interrupted = TakeSnapshot(game_);
  // Another installation holds the lock: the journal is its own.
  const platform::LockAttempt other = platform::TryLockFile(LockPathIn(game_));
  ASSERT_TRUE(other.lock) << other.status.error();
  const std::string busy = "Another installation into " + game_ + " is running.";
  const CliRun recover = RunTool({"recover", game_});
  ExpectOneLineFailure(recover, busy);
  const CliRun install = RunTool(Install());
  ExpectOneLineFailure(install, busy);
  EXPECT_EQ(install.err, "pitboard-cli: " + busy + "\n");
  EXPECT_TRUE(TakeSnapshot(game_) == interrupted);
}

// A request to end the program at any change of an installation: until
// the journal goes, the old season is put back, said, and the exit status
// is the signal's; after it, the new season is complete, the rows and a
// line that says so are printed, and the status is success.
TEST_F(RecoverCommandTest, ASignalAtAnyChangeEndsWithOneSeasonWholeAndSaysWhich) {
  const Snapshot before = TakeSnapshot(game_);
  const std::vector<std::string> log = InstallationChanges();
  const int removal = ChangeNumber(log, "DeleteFile", kJournalName);
  ASSERT_LT(removal, static_cast<int>(log.size()));  // the kept old files go after it
  struct Case {
    int signal;
    int status;
  };
  for (const Case& c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    for (int n = 1; n <= static_cast<int>(log.size()); ++n) {
      // Every change for one signal; the first, the last before the
      // journal goes, and the last of all for the others.
      if (c.signal != SIGINT && n != 1 && n != removal && n != static_cast<int>(log.size()))
        continue;
      SCOPED_TRACE("signal " + std::to_string(c.signal) + " at change " + std::to_string(n) + ", " +
                   log[static_cast<std::size_t>(n) - 1]);
      FaultyFileSystem files;
      files.RaiseAtChange(n, c.signal);
      const CliRun run = RunTool(Install(), files);
      EXPECT_FALSE(fs::exists(journal_));
      if (n < removal) {
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err,
                  "pitboard-cli: The set was not installed: the installation was interrupted. "
                  "The track files and gp2.exe are as they were before.\n");
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(TakeSnapshot(game_) == before);
      } else {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err,
                  "pitboard-cli: The installation was complete when the request to end the "
                  "program came: the new season is in place.\n");
        EXPECT_EQ(Lines(run.out).size(), 16u);
        EXPECT_EQ(ReadFileBytes(TrackFile(1)), ReadFileBytes(Trackset("cote.dat")));
        // Back to the old season for the next case.
        ASSERT_EQ(RunTool({"undo", game_}).status, 0);
        for (const char* kept : {"pitboard-original.season", "pitboard-undo.season"})
          fs::remove(platform::JoinPath(game_, kept));
        EXPECT_TRUE(TakeSnapshot(game_) == before);
      }
    }
  }
  // Outside an installation the signals do as they did before.
  struct sigaction now {};
  ASSERT_EQ(sigaction(SIGINT, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// The same for an undo: the installed season stays, or the one before it
// is complete.
TEST_F(RecoverCommandTest, ASignalAtAnyChangeOfAnUndoEndsWithOneSeasonWholeAndSaysWhich) {
  ASSERT_EQ(RunTool(Install()).status, 0);
  const Snapshot installed = TakeSnapshot(game_);
  std::vector<std::string> log;
  {
    FaultyFileSystem counting;
    ASSERT_EQ(RunTool({"undo", game_}, counting).status, 0);
    log = counting.changeLog();
    ASSERT_EQ(RunTool({"undo", game_}).status, 0);  // the installed season again
  }
  const int removal = ChangeNumber(log, "DeleteFile", kJournalName);
  for (int n = 1; n <= static_cast<int>(log.size()); ++n) {
    SCOPED_TRACE("SIGTERM at change " + std::to_string(n) + ", " +
                 log[static_cast<std::size_t>(n) - 1]);
    const Snapshot before = TakeSnapshot(game_);
    FaultyFileSystem files;
    files.RaiseAtChange(n, SIGTERM);
    const CliRun run = RunTool({"undo", game_}, files);
    EXPECT_FALSE(fs::exists(journal_));
    if (n < removal) {
      EXPECT_EQ(run.status, 143) << run.err;
      EXPECT_NE(run.err.find("interrupted. The track files and gp2.exe are as they were before."),
                std::string::npos)
          << run.err;
      EXPECT_TRUE(TakeSnapshot(game_) == before);
    } else {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_NE(run.err.find("the new season is in place"), std::string::npos) << run.err;
      EXPECT_EQ(Lines(run.out), SeasonRows());
      ASSERT_EQ(RunTool({"undo", game_}).status, 0);
    }
  }
  // The kept seasons have changed places; the season is the installed one.
  Snapshot now = TakeSnapshot(game_);
  Snapshot then = installed;
  for (Snapshot* snapshot : {&now, &then})
    std::erase_if(*snapshot, [](const auto& entry) { return entry.first.ends_with(".season"); });
  EXPECT_TRUE(now == then);
}

// Signals sent by another process, as a shell or a session manager sends
// them: once the journal is in place (the old season is put back), and
// once it is gone (the new season is complete).
TEST_F(RecoverCommandTest, ASignalFromAnotherProcessIsAnsweredInWords) {
  const Snapshot before = TakeSnapshot(game_);
  struct Case {
    bool afterTheJournal;
    int signal;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {false, SIGINT, 130,
       "pitboard-cli: The set was not installed: the installation was interrupted. The track "
       "files and gp2.exe are as they were before.\n"},
      {true, SIGTERM, 0,
       "pitboard-cli: The installation was complete when the request to end the program came: "
       "the new season is in place.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterTheJournal ? "after the journal" : "under the journal");
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      FaultyFileSystem files;
      files.SlowChanges(40);  // a slow disk: the signal comes in the middle
      const CliRun run = RunTool(Install(), files);
      if (write(report[1], run.err.data(), run.err.size()) < 0) _exit(9);
      _exit(run.status);
    }
    close(report[1]);
    // Sent once the journal is there, or once it has come and gone.
    bool seen = false;
    for (int tries = 0; tries < 20000; ++tries) {
      const bool there = fs::exists(journal_);
      seen = seen || there;
      if (seen && there != c.afterTheJournal) break;
      usleep(500);
    }
    ASSERT_TRUE(seen);
    ASSERT_EQ(kill(child, c.signal), 0);
    std::string err;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
      err.append(buffer, static_cast<std::size_t>(got));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << err;
    EXPECT_EQ(err, c.err);
    EXPECT_FALSE(fs::exists(journal_));
    if (c.afterTheJournal) {
      EXPECT_EQ(ReadFileBytes(TrackFile(1)), ReadFileBytes(Trackset("cote.dat")));
      ASSERT_EQ(RunTool({"undo", game_}).status, 0);
      for (const char* kept : {"pitboard-original.season", "pitboard-undo.season"})
        fs::remove(platform::JoinPath(game_, kept));
    }
    EXPECT_TRUE(TakeSnapshot(game_) == before);
  }
}

}  // namespace
}  // namespace pitboard::testing
