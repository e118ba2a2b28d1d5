/*
 * Runs the command line tool in process through RunCli and checks the rules its commands share:
 * exit status, which stream gets the text, and how arguments are parsed. Status 0 means success, 1
 * a failure while working and 2 a command line that is wrong in itself. Tests on DemoGameCliTest
 * start with a demo game already made in a temporary folder, and use snapshots to show that a
 * refused run left the files alone.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

TEST(CliTest, VersionAndHelpSucceedOnStandardOutput) {
  const CliRun version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "pitboard-cli 1.1.0\n");
  EXPECT_EQ(version.err, "");

  const CliRun help = RunTool({"info", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // The spaces around the name keep one command from standing in for another: "  install " is not
  // found in an "  installed " entry, nor "  list " in "  make-list ".
  for (const char* command : {"info", "forms", "installed", "install", "list", "make-list", "demo"})
    EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
}

TEST(CliTest, ResultsThatCannotBeWrittenAreAFailure) {
  std::ostringstream out, err;
  // With badbit set every insertion into the stream fails silently, so RunCli can return 1 only by
  // looking at the stream's state.
  out.setstate(std::ios::badbit);  // as a full disk or a closed output leaves it
  EXPECT_EQ(cli::RunCli({"--version"}, out, err), 1);
  EXPECT_EQ(Lines(err.str()).size(), 1u) << err.str();
}

TEST_F(DemoGameCliTest, UsageErrorsExitWithTwoAHintAndNoChange) {
  const std::string circuit = Trackset("cote.dat");
  // One more than the 16 slots, built from a circuit that exists, so that the count is what gets
  // refused and not a missing file.
  const std::vector<std::string> seventeen(17, circuit);
  auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const struct {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"no command", {}},
      {"unknown command", {"bogus"}},
      {"unknown option", {"info", "--bogus", circuit}},
      {"option without its value", {"info", circuit, "--dic"}},
      {"option given twice", {"info", "--dic", dic_, "--dic", dic_, circuit}},
      {"flag with a value", {"install", game_, "--dry-run=yes", circuit}},
      {"option the command does not take", {"list", "--dry-run", "a.trk"}},
      {"unknown edition", {"info", "--edition", "klingon", circuit}},
      {"edition and game together", {"info", "--edition", "french", "--game", game_, circuit}},
      {"info without files", {"info"}},
      {"forms without a country", {"forms"}},
      {"forms with two countries", {"forms", "France", "Italy"}},
      {"installed without a folder", {"installed"}},
      {"install without circuits", {"install", game_}},
      {"install with a list and files", {"install", game_, "--list", "a.trk", circuit}},
      {"install of seventeen", with({"install", game_}, seventeen)},
      {"install dry run of seventeen", with({"install", "--dry-run", game_}, seventeen)},
      {"make-list without files", {"make-list", temp_.Join("a.trk")}},
      {"make-list of seventeen", with({"make-list", temp_.Join("a.trk")}, seventeen)},
      {"demo without a folder", {"demo"}},
  };
  // Taken once for all cases and compared after the loop, so a difference shows that some case
  // wrote, not which one.
  const auto before = TakeSnapshot(temp_.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind("pitboard-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: pitboard-cli"), std::string::npos) << run.err;
  }
  EXPECT_EQ(TakeSnapshot(temp_.path()), before);
}

TEST_F(DemoGameCliTest, OptionsMayStandBeforeOrAfterTheArguments) {
  const std::string circuit = TrackFile(7);  // Magny Cours
  const CliRun before = RunTool({"info", "--edition", "french", "--dic", dic_, circuit});
  ASSERT_EQ(before.status, 0) << before.err;
  // Shows that the French edition took effect. Without it, runs that all ignored the option would
  // still agree with each other below.
  EXPECT_NE(before.out.find("Event: Formule 1\n"), std::string::npos) << before.out;
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"info", circuit, "--edition", "french", "--dic", dic_},
           {"info", "--dic=" + dic_, circuit, "--edition=FRENCH"},
           {"--edition", "french", "info", "--dic", dic_, "--", circuit},
       }) {
    SCOPED_TRACE(args[1]);
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, before.out);
  }
}

TEST_F(DemoGameCliTest, DemoRefusesAFolderWithEntries) {
  // SetUp has already filled this folder, so the second demo run must refuse it.
  const auto before = TakeSnapshot(game_);
  const CliRun run = RunTool({"demo", game_});
  ExpectOneLineFailure(run, game_);
  EXPECT_NE(run.err.find("not empty"), std::string::npos) << run.err;
  EXPECT_EQ(TakeSnapshot(game_), before);
}

}  // namespace
}  // namespace pitboard::testing
