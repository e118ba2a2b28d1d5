#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

class RestoreCommandTest : public DemoGameCliTest {
 protected:
  // The game folder without the seasons kept in it.
  Snapshot Season() const {
    Snapshot snapshot = TakeSnapshot(game_);
    // The kept seasons change with each installation or undo; left in, they would make equal game
    // states look different.
    std::erase_if(snapshot, [](const auto& entry) { return entry.first.ends_with(".season"); });
    return snapshot;
  }

  // Runs a command that succeeds; only an installation of a set with
  // findings says something on standard error (the findings).
  void Run(std::vector<std::string> args, bool findings = false) const {
    const CliRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.empty(), !findings) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 16u) << run.out;
  }
};

TEST_F(RestoreCommandTest, UndoAndRestoreAfterOneAndTwoInstallations) {
  const Snapshot original = Season();
  ExpectOneLineFailure(RunTool({"restore", game_}), "No original season is kept");
  ExpectOneLineFailure(RunTool({"undo", game_}), "There is no installation to undo");

  Run({"install", game_, "--dic", dic_, Trackset("cote.dat"), Trackset("lakeside.dat")});
  const Snapshot first = Season();
  ASSERT_FALSE(first == original);
  Run({"undo", "--dic", dic_, game_});
  EXPECT_TRUE(Season() == original);
  Run({"undo", "--dic", dic_, game_});  // undoing the undo
  EXPECT_TRUE(Season() == first);

  // A second installation with a Missing File slot and a file of neither
  // kind.
  temp_.Write("junk.dat", "neither a header nor a circuit of the game");
  Run({"install", game_, "--dic", dic_, Trackset("azzurro.dat"), temp_.Join("absent.dat"),
       temp_.Join("junk.dat")},
      true);
  const Snapshot second = Season();
  Run({"undo", "--dic", dic_, game_});
  EXPECT_TRUE(Season() == first);
  Run({"restore", "--dic", dic_, game_});
  EXPECT_TRUE(Season() == original);
  Run({"undo", "--dic", dic_, game_});
  EXPECT_TRUE(Season() == first);
  // The original season is never replaced, whatever came in between.
  Run({"restore", "--dic", dic_, game_});
  EXPECT_TRUE(Season() == original);
}

// A season put back has changed the game even when its listing is lost:
// exit 3, not 1, which says nothing changed.
TEST_F(RestoreCommandTest, AnUndoOrRestoreWhoseListingIsLostExitsThree) {
  const Snapshot original = Season();
  Run({"install", game_, "--dic", dic_, Trackset("cote.dat")});
  const Snapshot installed = Season();
  const struct {
    const char* command;
    std::string said;
    const Snapshot& after;
  } cases[] = {
      {"undo", "pitboard-cli: the previous season was put back, but", original},
      {"undo", "pitboard-cli: the previous season was put back, but", installed},
      {"restore", "pitboard-cli: the game's own season was put back, but", original},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);  // as a full disk or a closed output leaves it
    EXPECT_EQ(cli::RunCli({c.command, "--dic", dic_, game_}, out, err), 3);
    EXPECT_EQ(Lines(err.str()).size(), 1u) << err.str();
    EXPECT_EQ(err.str().rfind(c.said, 0), 0u) << err.str();
    EXPECT_TRUE(Season() == c.after);
  }
}

TEST_F(RestoreCommandTest, AKeptSeasonThatIsDamagedIsRefusedAndChangesNothing) {
  const CliRun installed = RunTool({"install", game_, "--dic", dic_, Trackset("cote.dat")});
  ASSERT_EQ(installed.status, 0) << installed.err;
  const std::string kept = platform::JoinPath(game_, "pitboard-original.season");
  std::string bytes = ReadFileBytes(kept);
  // Flips one bit in the middle and keeps the length, so only a check of the content can notice
  // it.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
  temp_.Write(std::string("gp2") + platform::kDirSep + "pitboard-original.season", bytes);
  // The full snapshot and not Season(), so that the kept seasons must stay untouched too.
  const Snapshot before = TakeSnapshot(game_);
  ExpectOneLineFailure(RunTool({"restore", game_}), kept + " cannot be put back");
  EXPECT_TRUE(TakeSnapshot(game_) == before);
}

}  // namespace
}  // namespace pitboard::testing
