#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "game/patch_layout.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {
namespace {

class InstallCommandTest : public DemoGameCliTest {
 protected:
  // The season with the three custom circuits in slots 1 to 3.
  static std::vector<std::string> RowsAfterThree() {
    std::vector<std::string> rows = {"Circuit de la C\xC3\xB4te, France, 1998",
                                     "\xC3\x96stra Vallen, Sweden, 1998",
                                     "Autodromo Porto Azzurro, Italy, 1997"};
    // Skips the three rows that the new circuits replace: slots 4 to 16 follow unchanged, which
    // keeps 16 rows in all.
    rows.insert(rows.end(), SeasonRows().begin() + 3, SeasonRows().end());
    return rows;
  }

  std::vector<std::string> ThreeCircuits() const {
    return {Trackset("cote.dat"), Trackset("ostra.dat"), Trackset("azzurro.dat")};
  }

  // Two circuits of which the check finds nothing to say.
  std::vector<std::string> CleanCircuits() const {
    return {Trackset("cote.dat"), Trackset("lakeside.dat")};
  }

  // The findings table that check prints for files, which an installation
  // of them shows on standard error before it acts.
  std::string CheckTable(const std::vector<std::string>& files) const {
    std::vector<std::string> args = {"check", "--dic", dic_, game_};
    args.insert(args.end(), files.begin(), files.end());
    return RunTool(args).out;
  }

  // The caller's arguments come last, so extra may hold track files, options or both in any order.
  std::vector<std::string> Install(std::vector<std::string> extra) const {
    std::vector<std::string> args = {"install", game_, "--dic", dic_};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
};

TEST_F(InstallCommandTest, InstalledShowsTheSeason) {
  const CliRun run = RunTool({"installed", "--dic", dic_, game_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out), SeasonRows());
}

TEST_F(InstallCommandTest, InstalledRefusesAFolderWithoutTheGame) {
  const std::string noGame = temp_.Join("no-game");
  std::filesystem::create_directory(noGame);
  const CliRun run = RunTool({"installed", noGame});
  // The folder exists but is empty, so the error has to name the game's program file that is
  // missing in it, not just the folder.
  ExpectOneLineFailure(run, GameExePathIn(noGame));
  EXPECT_EQ(run.out, "");
}

TEST_F(InstallCommandTest, InstallsCircuitsBeforeTheInstalledOnes) {
  const CliRun installed = RunTool(Install(ThreeCircuits()));
  ASSERT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(Lines(installed.out), RowsAfterThree());

  // A second run reads the season back from disk; the listing printed by the installation alone
  // would not prove that it was stored.
  const CliRun listed = RunTool({"installed", "--dic", dic_, game_});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(Lines(listed.out), RowsAfterThree());
  // The track file must be a byte for byte copy of its source, not only show the right name.
  EXPECT_EQ(ReadFileBytes(TrackFile(1)), ReadFileBytes(Trackset("cote.dat")));
}

TEST_F(InstallCommandTest, InstallsTheCircuitsOfATrackList) {
  const std::string list = temp_.Join("three.trk");
  // The list is made by the tool itself, so this also checks that install reads what make-list
  // writes.
  std::vector<std::string> makeList = {"make-list", list};
  for (const auto& circuit : ThreeCircuits()) makeList.push_back(circuit);
  ASSERT_EQ(RunTool(makeList).status, 0);

  const CliRun run = RunTool(Install({"--list", list}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out), RowsAfterThree());
}

TEST_F(InstallCommandTest, DryRunShowsEverySlotAndChangesNoByte) {
  const auto before = TakeSnapshot(game_);
  std::vector<std::string> args = ThreeCircuits();
  args.insert(args.begin(), "--dry-run");
  const std::string findings = CheckTable(ThreeCircuits());
  const CliRun run = RunTool(Install(args));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TakeSnapshot(game_), before);
  // The findings come first, on standard error, as check shows them: a
  // lap count that cannot be read and a name that will be cut.
  EXPECT_EQ(run.err, findings);
  const auto found = Lines(run.err);
  ASSERT_EQ(found.size(), 3u) << run.err;
  EXPECT_EQ(found[1].rfind("2 ", 0), 0u) << found[1];
  EXPECT_NE(found[1].find("no lap count can be read"), std::string::npos) << found[1];
  EXPECT_EQ(found[2].rfind("3 ", 0), 0u) << found[2];
  EXPECT_NE(found[2].find("GP2 keeps 22 characters"), std::string::npos) << found[2];

  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 16u) << run.out;
  EXPECT_EQ(lines[0], "1: Circuit de la C\xC3\xB4te, France, 70 laps");
  EXPECT_EQ(lines[1], "2: \xC3\x96stra Vallen, Sweden, 80 laps");
  // The game's name table keeps 22 characters of a name.
  EXPECT_EQ(lines[2], "3: Autodromo Porto Azzurr, Italy, 64 laps");
  EXPECT_EQ(lines[3], "4: Monte-Carlo, Monaco, 78 laps");
  EXPECT_EQ(lines[15], "16: Adelaide, Australia, 81 laps");
}

// The findings inform; what is installed is the installation's own rule,
// and the exit status says what it did: a file that GP2 will refuse for
// its checksum is installed as it is.
TEST_F(InstallCommandTest, InstallShowsTheFindingsBeforeItActs) {
  std::string wrongSum = ReadFileBytes(Trackset("cote.dat"));
  wrongSum.back() ^= 0x01;
  const std::string broken = temp_.Write("broken.dat", wrongSum);
  const std::vector<std::string> set = {Trackset("lakeside.dat"), broken};
  const std::string findings = CheckTable(set);

  const CliRun run = RunTool(Install(set));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, findings);
  const auto found = Lines(run.err);
  ASSERT_EQ(found.size(), 2u) << run.err;
  EXPECT_EQ(found[1].rfind("2 ", 0), 0u) << found[1];
  EXPECT_NE(found[1].find("its checksum is wrong"), std::string::npos) << found[1];
  // Standard output holds the installed rows alone.
  EXPECT_EQ(Lines(run.out).size(), 16u) << run.out;
  EXPECT_EQ(ReadFileBytes(TrackFile(2)), wrongSum);

  // A clean set adds nothing to what an installation says.
  const CliRun clean = RunTool(Install(CleanCircuits()));
  EXPECT_EQ(clean.status, 0) << clean.err;
  EXPECT_EQ(clean.err, "");
}

TEST_F(InstallCommandTest, RefusalsAndFailuresChangeNothing) {
  // Two zero bytes are a circuit count of 0. The string is built by length because a plain literal
  // would end at its first zero byte.
  const std::string emptyList = temp_.Write("empty.trk", std::string(2, '\0'));
  const std::string missingList = temp_.Join("missing.trk");
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string mentioned;
  } cases[] = {
      {"a track list of no circuits", Install({"--list", emptyList}), emptyList},
      {"a missing track list", Install({"--list", missingList}), missingList},
      {"a dry run of a missing track list", Install({"--dry-run", "--list", missingList}),
       missingList},
  };
  const auto before = TakeSnapshot(game_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun run = RunTool(c.args);
    ExpectOneLineFailure(run, c.mentioned);
    EXPECT_EQ(run.out, "");
  }
  // Compared once after the loop: a change made by any case fails here, but without that case's
  // trace.
  EXPECT_EQ(TakeSnapshot(game_), before);
}

TEST_F(InstallCommandTest, AGameOfUnknownEditionIsRefused) {
  const std::string exe = GameExePathIn(game_);
  // The edition is made unknown by the file's size alone. The 7 extra bytes must not add up to the
  // size of another known edition, or the refusal would not come.
  std::filesystem::resize_file(exe, ExeSizeOf(Edition::Dutch) + 7);
  const auto before = TakeSnapshot(game_);
  for (const bool dryRun : {false, true}) {
    SCOPED_TRACE(dryRun);
    std::vector<std::string> args = ThreeCircuits();
    if (dryRun) args.push_back("--dry-run");
    const CliRun run = RunTool(Install(args));
    ExpectOneLineFailure(run, exe);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(TakeSnapshot(game_), before);
}

TEST_F(InstallCommandTest, AFailedWriteIsReportedAndTheGameKeptAsItWas) {
  const auto before = TakeSnapshot(game_);
  FaultyFileSystem faulty;
  faulty.FailChange(2);
  const CliRun run = RunTool(Install(CleanCircuits()), faulty);
  ExpectOneLineFailure(run, "injected failure");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(TakeSnapshot(game_), before);
}

TEST_F(InstallCommandTest, ControlCharactersInNamesAndFilesAreShownEscaped) {
  const std::string hostile =
      temp_.Write("hostile.dat",
                  "#GP2INFO......\x1B]0;owned\x07Ring\nRoad|........\x1B[2JItaly|........E|"
                  ".......A|.....1996|......E|.....D|.....53|" +
                      std::string(600, '|'));
  const CliRun dryRun = RunTool(Install({"--dry-run", hostile}));
  ASSERT_EQ(dryRun.status, 0) << dryRun.err;
  const auto planned = Lines(dryRun.out);
  ASSERT_EQ(planned.size(), 16u) << dryRun.out;
  EXPECT_EQ(planned[0], "1: \\x1b]0;owned\\x07Ring\\x0aRoad, \\x1b[2JItaly, 53 laps");

  const CliRun installed = RunTool(Install({hostile}));
  ASSERT_EQ(installed.status, 0) << installed.err;
  const auto rows = Lines(installed.out);
  ASSERT_EQ(rows.size(), 16u) << installed.out;
  EXPECT_EQ(rows[0], "\\x1b]0;owned\\x07Ring\\x0aRoad, \\x1b[2JItaly, 1996");

  // A refusal quotes the lap count of the file.
  const std::string badLaps =
      temp_.Write("laps.dat",
                  "#GP2INFO......Ring|........Italy|........E|.......A|.....1996|......E|"
                  ".....D|.....999\x1B[2J|" +
                      std::string(600, '|'));
  // The check finds the lap count first, quoted as the refusal quotes it;
  // the refusal is the last line.
  const CliRun refused = RunTool(Install({badLaps}));
  EXPECT_EQ(refused.status, 1) << refused.err;
  const auto said = Lines(refused.err);
  ASSERT_GE(said.size(), 3u) << refused.err;
  EXPECT_EQ(std::count_if(said.begin(), said.end() - 1,
                          [](const std::string& line) {
                            return line.find("the lap count \"999\\x1b[2J\" is not") !=
                                   std::string::npos;
                          }),
            1)
      << refused.err;
  EXPECT_EQ(said.back().rfind("pitboard-cli: ", 0), 0u) << said.back();
  EXPECT_NE(said.back().find("\"999\\x1b[2J\""), std::string::npos) << said.back();
  EXPECT_EQ(refused.err.find('\x1B'), std::string::npos) << refused.err;
}

// An installation that completed has changed the game even when its
// listing is lost: it exits 3, not 1, which says nothing changed. A dry run
// changes nothing and exits 1.
TEST_F(InstallCommandTest, AnInstallationWhoseListingIsLostExitsThree) {
  for (const bool dryRun : {true, false}) {
    SCOPED_TRACE(dryRun ? "dry run" : "installation");
    std::vector<std::string> args = Install(CleanCircuits());
    if (dryRun) args.push_back("--dry-run");
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);  // as a full disk or a closed output leaves it
    const int status = cli::RunCli(args, out, err);
    EXPECT_EQ(Lines(err.str()).size(), 1u) << err.str();
    if (dryRun) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(ReadFileBytes(TrackFile(1)), ReadFileBytes(Trackset("cote.dat")));
    } else {
      EXPECT_EQ(status, 3);
      EXPECT_NE(err.str().find("the set was installed, but"), std::string::npos) << err.str();
      EXPECT_EQ(ReadFileBytes(TrackFile(1)), ReadFileBytes(Trackset("cote.dat")));
    }
  }
}

}  // namespace
}  // namespace pitboard::testing
