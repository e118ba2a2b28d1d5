/*
 * Runs the tool's find command in-process and checks its table, its JSON, its refusals and its
 * reuse of an earlier search. Searches go over the demo game that the base fixture makes, or over
 * small folders of circuit files that a test writes itself. The fixture points the user's cache
 * folder into the temporary folder before each test, so a second run in the same test can build on
 * the first without touching the user's own cache.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "cli/json_text.h"
#include "cli_runner.h"
#include "platform/system_text.h"
#include "support/circuit_files.h"
#include "support/faulty_file_system.h"
#include "tracks/unicode_text.h"

namespace pitboard::testing {
namespace {

// Points the user's cache folder at a folder of the test's own for the
// life of the object.
class CacheFolder {
 public:
  // The old value is copied into a string before Set runs, since a change of the environment can
  // invalidate the pointer that getenv gave.
  explicit CacheFolder(const std::string& folder) {
    if (const char* old = getenv(kVariable)) old_ = old;
    Set(folder);
  }
  // A variable that was not set before gets empty text: _putenv_s then removes it, while setenv
  // leaves it present but empty.
  ~CacheFolder() { Set(old_.value_or("")); }

 private:
#ifdef _WIN32
  static constexpr const char* kVariable = "LOCALAPPDATA";
  static void Set(const std::string& value) { _putenv_s(kVariable, value.c_str()); }
#else
  static constexpr const char* kVariable = "XDG_CACHE_HOME";
  // The 1 lets setenv replace a value already there; with 0 a user's own setting would stay in
  // force.
  static void Set(const std::string& value) { setenv(kVariable, value.c_str(), 1); }
#endif
  std::optional<std::string> old_;
};

class FindCommandTest : public DemoGameCliTest {
 protected:
  // How often the circuit files of the trackset folder were read.
  int TracksetReads(const FaultyFileSystem& files) const {
    // Sums over the files that lie in the folder now, so reads of the dictionary or of installed
    // track files do not count.
    int reads = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::JoinPath(game_, "circuits/trackset")))
      reads += files.ReadsOf(Trackset(entry.path().filename().string()));
    return reads;
  }

  // Built after the base's temp_, whose path it needs, and destroyed before it, so the variable is
  // put back while the temporary folder still exists.
  const CacheFolder cache_{temp_.Join("cache")};
};

TEST_F(FindCommandTest, ShowsTheCircuitsThatHoldTheWords) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> lines;
  };
  const std::string heading = "Name                Country  Year  Laps  Length   Author       File";
  // The "ô" is two bytes but one column: the name is 18 characters wide, and two spaces bring
  // Country to column 20, as in the heading.
  const std::string cote =
      "Circuit de la C\xC3\xB4te  France   1998  70    7,144 m  Jean Moreau  cote.dat";
  // Neither case nor accents matter, and the words of one search may lie in different columns, as
  // author and file do for "moreau" and "cote.dat". A search that finds nothing still ends with
  // status 0 and prints not even the heading.
  const std::vector<Case> cases = {
      {{"cote"}, {heading, cote}},
      // Typed in the system's encoding, as the command line brings it.
      {{platform::Utf8ToSystemText("C\xC3\x94TE")}, {heading, cote}},
      {{"france", "1998"}, {heading, cote}},
      {{"moreau", "cote.dat"}, {heading, cote}},
      {{"france 1997"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"find", "--game", game_, "--dic", dic_};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), c.lines) << c.words[0];
  }
  // Without words, every circuit of the trackset folder: twelve and the heading.
  EXPECT_EQ(Lines(RunTool({"find", "--game", game_, "--dic", dic_}).out).size(), 13u);
}

TEST_F(FindCommandTest, WritesJsonWithEveryTextEscaped) {
  const std::string folder = temp_.Join("pack");
  // The third, sixth and seventh texts are empty, and the JSON has no key for them.
  static_cast<void>(temp_.Write(
      "pack/deep/odd.dat", HeaderCircuitFile(TrackInfo{"Say \"hi\"\x1B[2J", "Back\\slash", "", "A",
                                                       "1999", "", "", "9"})));
  const CliRun run = RunTool({"find", "--in", folder, "--json", "--dic", dic_});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string file = platform::JoinPath("deep", "odd.dat");
  std::string escapedFile = file;
  // A backslash as separator is doubled by JSON like one in a name; a slash stays as it is.
  if (platform::kDirSep == '\\') escapedFile = "deep\\\\odd.dat";
  // The ESC byte passes two steps: it is first shown as \x1b, then JSON doubles that backslash.
  // The backslash in the country is doubled just once. Laps stay a string, and a length that the
  // header lacks is null.
  EXPECT_EQ(run.out,
            "[\n  {\"name\": \"Say \\\"hi\\\"\\\\x1b[2J\", \"country\": "
            "\"Back\\\\slash\", \"year\": \"1999\", \"laps\": \"9\", \"length\": null, \"author\": "
            "\"A\", \"file\": \"" +
                escapedFile + "\", \"path\": " +
                cli::JsonString(ShownSystemText(platform::JoinPath(folder, file))) + "}\n]\n");
  const CliRun none = RunTool({"find", "--in", folder, "--json", "--dic", dic_, "nothing"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "[]\n");
}

// A control character in a name reaches the table escaped, once, and the
// columns are measured on the text as shown.
TEST_F(FindCommandTest, ShowsEachTextOfTheTableEscapedOnce) {
  const std::string folder = temp_.Join("pack");
  static_cast<void>(temp_.Write(
      "pack/esc.dat",
      HeaderCircuitFile(TrackInfo{"Esc\x1B[2J", "Here", "", "A", "1999", "", "", "9"})));
  const CliRun run = RunTool({"find", "--in", folder, "--dic", dic_});
  ASSERT_EQ(run.status, 0) << run.err;
  // The name is 7 bytes raw but 10 characters as shown. It is the widest cell of its column, so
  // the two-space gap follows it directly.
  EXPECT_NE(run.out.find("Esc\\x1b[2J  "), std::string::npos) << run.out;
  // 0x5C is the backslash itself: this text would appear if an escaped name were escaped again.
  EXPECT_EQ(run.out.find("\\x5c"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
}

// The length that a header gives, in the table as the window shows it and
// as a number of metres in --json; one without shows none.
TEST_F(FindCommandTest, ShowsTheLapLengthWhereTheHeaderGivesIt) {
  const std::string folder = temp_.Join("lengths");
  static_cast<void>(
      temp_.Write("lengths/long.dat",
                  EditorCircuitFile(TrackInfo{"Long", "Italy", "Ed", "Al", "1996", "", "", "53"},
                                    "|Slot|2|LengthMeters|5057|Tyre|12")));
  static_cast<void>(temp_.Write(
      "lengths/none.dat",
      EditorCircuitFile(TrackInfo{"None", "Italy", "Ed", "Al", "1996", "", "", "53"}, "|Slot|2")));
  const CliRun table = RunTool({"find", "--in", folder, "--dic", dic_});
  ASSERT_EQ(table.status, 0) << table.err;
  // In the row without a length, 13 spaces follow "53": 4 to finish the Laps column and 9 for the
  // empty length and its gap.
  EXPECT_EQ(Lines(table.out),
            (std::vector<std::string>{"Name  Country  Year  Laps  Length   Author  File",
                                      "Long  Italy    1996  53    5,057 m  Al      long.dat",
                                      "None  Italy    1996  53             Al      none.dat"}));
  const CliRun json = RunTool({"find", "--in", folder, "--json", "--dic", dic_});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"name\": \"Long\", \"country\": \"Italy\", \"year\": \"1996\", "
                          "\"laps\": \"53\", \"length\": 5057, \"author\""),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"name\": \"None\", \"country\": \"Italy\", \"year\": \"1996\", "
                          "\"laps\": \"53\", \"length\": null, \"author\""),
            std::string::npos)
      << json.out;
}

TEST_F(FindCommandTest, RefusesBadInputWithAClearMessage) {
  const std::string file = Trackset("cote.dat");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string mentioned;
  };
  // Status 2 stands for a wrong command line, status 1 for a folder or game that cannot be used.
  // "french" is a known edition, yet it is refused beside --game; temp_.path() holds the game's
  // folder but is no game itself.
  const std::vector<Case> cases = {
      {{"find", "cote"}, 2, "--in FOLDER"},
      {{"find", "--in", temp_.Join("missing")}, 1, temp_.Join("missing")},
      {{"find", "--in", file}, 1, file},
      {{"find", "--in"}, 2, "--in"},
      {{"find", "--in", ""}, 2, "--in"},
      {{"find", "--game", temp_.path()}, 1, temp_.path()},
      {{"find", "--game", game_, "--edition", "french"}, 2, "--edition"},
      {{"find", "--in", game_, "--edition", "klingon"}, 2, "klingon"},
      {{"find", "--in", game_, "--list", "x"}, 2, "--list"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(c.mentioned), std::string::npos) << run.err;
  }
}

TEST_F(FindCommandTest, NamesAFolderItCannotReadAndShowsTheRest) {
  FaultyFileSystem files;
  const std::string locked = platform::JoinPath(game_, "circuits");
  // One unreadable folder makes the status 1 but gives a single message.
  files.FailReadsOf(locked);
  const CliRun run = RunTool({"find", "--in", game_, "--dic", dic_}, files);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find(locked), std::string::npos) << run.err;
  // The game folder itself holds no circuit, and nothing else was listed.
  EXPECT_TRUE(run.out.empty()) << run.out;

  // And a second search over the same tree opens no circuit file.
  FaultyFileSystem counting;
  ASSERT_EQ(RunTool({"find", "--game", game_, "--dic", dic_}, counting).status, 0);
  EXPECT_EQ(TracksetReads(counting), 12);
  ASSERT_EQ(RunTool({"find", "--game", game_, "--dic", dic_}, counting).status, 0);
  // The counts add up over both runs, so an unchanged 12 means that the second search read none of
  // the twelve files.
  EXPECT_EQ(TracksetReads(counting), 12);
}

}  // namespace
}  // namespace pitboard::testing
