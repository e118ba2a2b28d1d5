#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "game/patch_layout.h"

namespace pitboard::testing {
namespace {

using InfoCommandTest = DemoGameCliTest;

// The accented letters of code page 437 come out as UTF-8 ("ô" is C3 B4).
const char* const kCote =
    "Name: Circuit de la C\xC3\xB4te\n"
    "Country: France\n"
    "Editor: Pitboard Demo\n"
    "Author: Jean Moreau\n"
    "Year: 1998\n"
    "Event: Formule 1\n"
    "Description: Grand Prix de la C\xC3\xB4te\n"
    "Laps: 70\n";

const char* const kMonza =
    "Name: Monza\n"
    "Country: Italy\n"
    "Editor: Microprose\n"
    "Author: Microprose\n"
    "Year: 1994\n"
    "Event: Formula 1\n"
    "Description: Grand Prix of Italy\n"
    "Laps: 53\n";

TEST_F(InfoCommandTest, ShowsEachFileOnItsOwnAndNamesEveryBadOne) {
  const std::string notCircuit = temp_.Write("notes.dat", "hello");
  const std::string missing = temp_.Join("missing.dat");
  const std::string folder = temp_.path();
  const CliRun run = RunTool(
      {"info", "--dic", dic_, Trackset("cote.dat"), notCircuit, missing, folder, TrackFile(12)});

  EXPECT_EQ(run.status, 1);
  // Monza's fields are all its own: nothing of the Côte is left in them.
  EXPECT_EQ(run.out, std::string(kCote) + "\n" + kMonza);
  const auto messages = Lines(run.err);
  ASSERT_EQ(messages.size(), 3u) << run.err;
  EXPECT_NE(messages[0].find(notCircuit), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("not a circuit file"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find(missing), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find(folder), std::string::npos) << messages[2];
}

TEST_F(InfoCommandTest, TheEditionComesFromTheOptionOrTheGame) {
  const std::string magnyCours = TrackFile(7);
  std::filesystem::resize_file(GameExePathIn(game_), ExeSizeOf(Edition::French));
  const struct {
    const char* what;
    std::vector<std::string> options;
    const char* event;
    const char* description;
  } cases[] = {
      {"default", {}, "Formula 1", "Grand Prix of France"},
      {"english", {"--edition", "english"}, "Formula 1", "Grand Prix of France"},
      {"french", {"--edition", "French"}, "Formule 1", "Grand Prix de France"},
      {"french game", {"--game", game_}, "Formule 1", "Grand Prix de France"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"info", "--dic", dic_, magnyCours};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    EXPECT_EQ(lines[5], std::string("Event: ") + c.event);
    EXPECT_EQ(lines[6], std::string("Description: ") + c.description);
  }
}

TEST_F(InfoCommandTest, RefusesAGameWhoseEditionCannotBeTold) {
  const std::string exe = GameExePathIn(game_);
  std::filesystem::resize_file(exe, ExeSizeOf(Edition::English) + 1);
  const CliRun unknownSize = RunTool({"info", "--game", game_, TrackFile(1)});
  ExpectOneLineFailure(unknownSize, exe);
  EXPECT_EQ(unknownSize.out, "");

  const std::string noGame = temp_.Join("no-game");
  std::filesystem::create_directory(noGame);
  const CliRun noExe = RunTool({"info", "--game", noGame, TrackFile(1)});
  ExpectOneLineFailure(noExe, GameExePathIn(noGame));
  EXPECT_EQ(noExe.out, "");
}

TEST_F(InfoCommandTest, TheDictionaryOfTheOptionRenames) {
  const std::string dictionary =
      temp_.Write("renames.dic", "[All_Languages]\nMagny Cours=Nevers\nFrance=Gaule\n");
  const CliRun run = RunTool({"info", TrackFile(7), "--dic", dictionary});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 8u) << run.out;
  EXPECT_EQ(lines[0], "Name: Nevers");
  EXPECT_EQ(lines[1], "Country: Gaule");
  EXPECT_EQ(lines[6], "Description: Grand Prix of Gaule");

  const std::string missing = temp_.Join("missing.dic");
  const CliRun noDictionary = RunTool({"info", "--dic", missing, TrackFile(7)});
  ExpectOneLineFailure(noDictionary, missing);
  EXPECT_EQ(noDictionary.out, "");
}

}  // namespace
}  // namespace pitboard::testing
