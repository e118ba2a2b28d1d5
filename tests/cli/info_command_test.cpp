/*
 * Runs the tool's info command in-process and compares the card of "Label: value" lines that it
 * prints for each circuit file. The tests cover several files in one call, the order of output and
 * messages, the sources of edition and dictionary, the escaping of control characters, and the
 * track length with its refusals. Some of them change the demo game, by resizing its gp2.exe or
 * overwriting an installed track; this stays within one test, because SetUp makes a new game each
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "game/demo_tracks.h"
#include "game/patch_layout.h"
#include "tracks/length_text.h"
#include "tracks/track_data.h"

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
    "Laps: 70\n"
    "LengthMeters: 7144\n"
    "LapRecord: 1:24.902\n";

// Eight lines against the ten of kCote: without LengthMeters and LapRecord here, values left over
// from the card before would show in the comparison.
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
  // The bad files stand between two good ones, so the run has to go on after each failure to reach
  // Monza.
  const CliRun run = RunTool(
      {"info", "--dic", dic_, Trackset("cote.dat"), notCircuit, missing, folder, TrackFile(12)});

  // One bad file is enough for status 1, though the good ones are still shown. The three failures
  // add no blank lines between the two cards.
  EXPECT_EQ(run.status, 1);
  // Monza's fields are all its own: nothing of the Côte is left in them.
  EXPECT_EQ(run.out, std::string(kCote) + "\n" + kMonza);
  const auto messages = Lines(run.err);
  // An assertion that stops the test, since the lines below index into the messages, which come in
  // the order of the arguments.
  ASSERT_EQ(messages.size(), 3u) << run.err;
  EXPECT_NE(messages[0].find(notCircuit), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("not a circuit file"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find(missing), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find(folder), std::string::npos) << messages[2];
}

// Where both streams meet (a terminal), each message comes after the lines
// of the files before it, though the lines are written many files at once.
TEST_F(InfoCommandTest, AMessageFollowsTheLinesOfTheFilesBeforeIt) {
  const std::string missing = temp_.Join("missing.dat");
  std::ostringstream both;
  // The same stream serves as output and error, which makes the order of the writes visible; two
  // separate streams could not show it.
  const int status = cli::RunCli(
      {"info", "--dic", dic_, Trackset("cote.dat"), missing, TrackFile(12)}, both, both);
  EXPECT_EQ(status, 1);
  const std::string shown = both.str();
  // This is where the path stands within the message, so the next line end after it is the end of
  // the message's line.
  const std::size_t message = shown.find(missing);
  ASSERT_NE(message, std::string::npos) << shown;
  EXPECT_EQ(shown.substr(0, std::string(kCote).size()), kCote);
  // The message's line, the blank line between two files, then Monza.
  EXPECT_EQ(shown.find(kMonza), shown.find('\n', message) + 2) << shown;
}

TEST_F(InfoCommandTest, TheEditionComesFromTheOptionOrTheGame) {
  const std::string magnyCours = TrackFile(7);
  // The edition is told from the size of gp2.exe, so a resize is enough to make this a French
  // game. The track shown lies in that game too, yet the default case stays English: only --game
  // makes the size count.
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
  // One byte more than the English size fits no edition, and the command refuses rather than
  // falling back to English.
  std::filesystem::resize_file(exe, ExeSizeOf(Edition::English) + 1);
  const CliRun unknownSize = RunTool({"info", "--game", game_, TrackFile(1)});
  ExpectOneLineFailure(unknownSize, exe);
  // Nothing is printed, though the track file itself is readable: the edition is settled before
  // any card is written.
  EXPECT_EQ(unknownSize.out, "");

  const std::string noGame = temp_.Join("no-game");
  // The folder must exist, so that the missing gp2.exe is what fails.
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
  // The description is built from the renamed country, not from the one the dictionary replaced.
  EXPECT_EQ(lines[6], "Description: Grand Prix of Gaule");

  const std::string missing = temp_.Join("missing.dic");
  const CliRun noDictionary = RunTool({"info", "--dic", missing, TrackFile(7)});
  // A dictionary named by the option must be there; a missing one is not taken for an empty one.
  ExpectOneLineFailure(noDictionary, missing);
  EXPECT_EQ(noDictionary.out, "");
}

// A circuit whose header fields would retitle the terminal (ESC ] 0; ...
// BEL), clear it (ESC [ 2J) and break a line; 0x9D is a C1 control
// character in Unicode.
const std::string kHostileHeader =
    "#GP2INFO......\x1B]0;owned\x07Monza\nRing|........\x1B[2JItaly|........Ed\r|.......Au\x9D|"
    ".....1996|......Ev|.....De|.....53|" +
    std::string(600, '|');

TEST_F(InfoCommandTest, ControlCharactersFromFilesAndFileNamesAreShownEscaped) {
  const std::string circuit = temp_.Write("hostile.dat", kHostileHeader);
  const CliRun info = RunTool({"info", "--dic", dic_, circuit});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out,
            "Name: \\x1b]0;owned\\x07Monza\\x0aRing\n"
            "Country: \\x1b[2JItaly\n"
            "Editor: Ed\\x0d\n"
            "Author: Au\\u009d\n"
            "Year: 1996\n"
            "Event: Ev\n"
            "Description: De\n"
            "Laps: 53\n");

  // The installed set's row of the circuit stays one row.
  temp_.Write(platform::JoinPath(platform::JoinPath("gp2", "circuits"), "f1ct01.dat"),
              kHostileHeader);
  const CliRun installed = RunTool({"installed", "--dic", dic_, game_});
  ASSERT_EQ(installed.status, 0) << installed.err;
  const auto rows = Lines(installed.out);
  // One row for each of the 16 slots; a raw line feed in the first name would make 17.
  ASSERT_EQ(rows.size(), 16u) << installed.out;
  EXPECT_EQ(rows[0], "\\x1b]0;owned\\x07Monza\\x0aRing, \\x1b[2JItaly, 1996");

  // A file name is outside input too.
  const std::string named = temp_.Join("gone\x1B[2J\n.dat");
  const CliRun missing = RunTool({"info", "--dic", dic_, named});
  ExpectOneLineFailure(missing, "gone\\x1b[2J\\x0a.dat");
  EXPECT_EQ(missing.err.find('\x1B'), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace pitboard::testing

namespace pitboard::testing {
namespace {

TEST_F(InfoCommandTest, ShowsTheOtherPairsAndWhenAskedTheLengthAndARefusal) {
  const std::string text =
      "#GP2INFO|Name|Ring|Country|Italy|Created|Ed|Author|Au|Year|1997|Event|Ev|Desc|De"
      "|Laps|50|Slot|7|Tyre|12|Split1|0:30.100|#|Fake|pair";
  std::string bytes = DemoTrackFile(text, 3);
  const std::string circuit = temp_.Write("pairs.dat", bytes);
  // Read before a bit of these bytes is flipped further down, so the expected length comes from an
  // intact track.
  const TrackData data = ReadTrackData(bytes);
  const std::string length = "Length: " + MetresText(data.lapMetres);

  // The pairs come from the file's start; the length only when asked.
  const CliRun start = RunTool({"info", "--dic", dic_, circuit});
  ASSERT_EQ(start.status, 0) << start.err;
  // Eight labels and the pairs Slot, Tyre and Split1 make 11 lines; the "#" ends the pairs, so
  // Fake is not shown.
  EXPECT_EQ(Lines(start.out).size(), 11u) << start.out;
  const CliRun run = RunTool({"info", "--track", "--dic", dic_, circuit});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 12u) << run.out;
  // --track only adds lines at the end: the output up to the length of the first run must equal
  // that run.
  EXPECT_EQ(Lines(run.out.substr(0, start.out.size())), Lines(start.out));
  EXPECT_EQ(lines[7], "Laps: 50");
  EXPECT_EQ(lines[8], "Slot: 7");
  EXPECT_EQ(lines[9], "Tyre: 12");
  EXPECT_EQ(lines[10], "Split1: 0:30.100");
  EXPECT_EQ(lines[11], length);

  // One flipped bit near the end spoils the checksum but leaves the labels and the lap length as
  // they were.
  bytes[bytes.size() - 2] ^= 0x10;
  const std::string broken = temp_.Write("broken.dat", bytes);
  // A file too large for track data after it shows its labels and pairs
  // alone: nothing of the refused file's track is left in its card.
  const std::string large = temp_.Write("large.dat", bytes);
  // One byte above the limit is the smallest size that is too large.
  std::filesystem::resize_file(large, kMaxTrackFileBytes + 1);
  // --track stands between the two files and still applies to the one before it.
  const CliRun refused = RunTool({"info", "--dic", dic_, broken, "--track", large});
  ASSERT_EQ(refused.status, 0) << refused.err;
  const auto refusedLines = Lines(refused.out);
  // The broken file gives 13 lines, the 11 from its start plus the length and the refusal; then
  // come one blank line and the 11 of the large file.
  ASSERT_EQ(refusedLines.size(), 13u + 1u + 11u) << refused.out;
  EXPECT_EQ(refusedLines[11], length);
  // rfind with position 0 matches only at the start of the line, so the message may go on after
  // this text.
  EXPECT_EQ(refusedLines[12].rfind("Track: GP2 will not load this file: its checksum is wrong", 0),
            0u);
  EXPECT_EQ(std::vector<std::string>(refusedLines.begin() + 14, refusedLines.end()),
            Lines(start.out));
}

}  // namespace
}  // namespace pitboard::testing
