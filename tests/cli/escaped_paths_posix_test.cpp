// Every command that names a folder, a file or an argument, on every path it
// takes, with names that hold BEL, CR and ESC: nothing of them reaches the
// terminal as a control code. (Windows allows no control character in a
// file name.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "killed_run_posix.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

// BEL, CR and the start of "clear the screen".
const std::string kHostile = "\a\r\x1b[2J";
const std::string kShownHostile = "\\x07\\x0d\\x1b[2J";

// A control code in what the tool wrote, other than the line ends.
std::string::size_type ControlCode(const std::string& written) {
  for (std::string::size_type i = 0; i < written.size(); ++i) {
    const auto byte = static_cast<unsigned char>(written[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return i;
  }
  return std::string::npos;
}

class EscapedPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunTool({"demo", game_}).status, 0);
    temp_.Write("empty.dic", "");
  }

  std::string Trackset(const std::string& file) const {
    return platform::JoinPath(platform::JoinPath(platform::JoinPath(game_, "circuits"), "trackset"),
                              file);
  }

  std::vector<std::string> Install() const {
    return {"install", game_, "--dic", dic_, Trackset("cote.dat"), Trackset("ostra.dat")};
  }

  // An installation that ends at its 20th change, as a crash ends it.
  void InstallKilled() const { RunKilledAtChange(Install(), 20); }

  TempFolder temp_;
  // Every name below holds the hostile characters.
  std::string game_ = temp_.Join("gp2" + kHostile);
  std::string dic_ = temp_.Join("empty.dic");
};

TEST_F(EscapedPathsTest, NoCommandWritesAControlCodeOfAName) {
  const std::string noGame = temp_.Write("plain" + kHostile + "/readme.txt", "no game here");
  const std::string noCircuit = temp_.Write("notes" + kHostile + ".dat", "no circuit");
  const std::string notAList = temp_.Write("list" + kHostile + ".txt", "no list");
  const std::string missing = temp_.Join("gone" + kHostile + ".dat");
  const std::string list = temp_.Join("season" + kHostile + ".trk");
  ASSERT_EQ(RunTool({"make-list", list, Trackset("cote.dat")}).status, 0);
  const std::string emptyList = temp_.Write("empty" + kHostile + ".trk", std::string("\0\0", 2));
  const std::string notEmpty = fs::path(noGame).parent_path().string();

  enum Stream { kOut, kErr };
  struct Case {
    std::string what;
    std::vector<std::string> args;
    int status;
    Stream shownOn;
    int failingChange = 0;  // none
  };
  // Undo and restore first, while no installation has kept a season.
  const std::vector<Case> cases = {
      {"undo: nothing kept", {"undo", "--dic", dic_, game_}, 1, kErr},
      {"restore: nothing kept", {"restore", "--dic", dic_, game_}, 1, kErr},
      {"install: a write that fails", Install(), 1, kErr, 2},
      {"install --dry-run: no gp2.exe", {"install", notEmpty, "--dry-run", missing}, 1, kErr},
      {"recover: nothing to put back", {"recover", game_}, 0, kOut},
      {"recover: no such folder", {"recover", game_ + "x"}, 1, kErr},
      {"installed: no such folder", {"installed", game_ + "x"}, 1, kErr},
      {"installed: no gp2.exe", {"installed", notEmpty}, 1, kErr},
      {"installed: a dictionary that is not there",
       {"installed", "--dic", missing, game_},
       1,
       kErr},
      {"info: no such file", {"info", "--dic", dic_, missing}, 1, kErr},
      {"info: no circuit", {"info", "--dic", dic_, noCircuit}, 1, kErr},
      {"info --game: no gp2.exe", {"info", "--game", notEmpty, Trackset("cote.dat")}, 1, kErr},
      {"install --list: not a track list", {"install", game_, "--list", notAList}, 1, kErr},
      {"install --list: an empty track list", {"install", game_, "--list", emptyList}, 1, kErr},
      {"list: the paths", {"list", list}, 0, kOut},
      {"list: not a track list", {"list", notAList}, 1, kErr},
      {"list: no such file", {"list", missing + ".trk"}, 1, kErr},
      {"make-list: no such folder",
       {"make-list", temp_.Join("nowhere" + kHostile + "/a.trk"), Trackset("cote.dat")},
       1,
       kErr},
      {"demo: a folder that is not empty", {"demo", notEmpty}, 1, kErr},
      {"forms: a country from the command line",
       {"forms", "--dic", dic_, "It" + kHostile},
       0,
       kOut},
      {"forms: a letter outside the game's code page",
       {"forms", "--dic", dic_, "\xC5\x81" + kHostile},
       2,
       kErr},
      {"usage: an unknown command", {"gp2" + kHostile}, 2, kErr},
      {"usage: an unknown option", {"recover", "--x" + kHostile, game_}, 2, kErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultyFileSystem files;
    if (c.failingChange != 0) files.FailChange(c.failingChange);
    const CliRun run = RunTool(c.args, files);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(ControlCode(run.out), std::string::npos) << run.out;
    EXPECT_EQ(ControlCode(run.err), std::string::npos) << run.err;
    const std::string& shown = c.shownOn == kOut ? run.out : run.err;
    EXPECT_NE(shown.find(kShownHostile), std::string::npos) << shown;
  }
}

// What a recovery says names the folder, both from recover and before any
// other command.
TEST_F(EscapedPathsTest, WhatARecoverySaysIsEscaped) {
  struct Case {
    std::vector<std::string> args;
    bool onStandardOutput;
  };
  const std::vector<Case> cases = {
      {{"recover", game_}, true},
      {{"installed", "--dic", dic_, game_}, false},
      {Install(), false},
      {{"undo", "--dic", dic_, game_}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    InstallKilled();
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(ControlCode(run.out), std::string::npos) << run.out;
    EXPECT_EQ(ControlCode(run.err), std::string::npos) << run.err;
    const std::string& report = c.onStandardOutput ? run.out : run.err;
    EXPECT_NE(report.find("An installation into " + temp_.Join("gp2" + kShownHostile)),
              std::string::npos)
        << report;
  }
}

}  // namespace
}  // namespace pitboard::testing
