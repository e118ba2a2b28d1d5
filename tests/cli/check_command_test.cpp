#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

using CheckCommandTest = DemoGameCliTest;

TEST_F(CheckCommandTest, ACleanSetSaysSo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", "--dic", dic_, game_},
        std::vector<std::string>{"installed", "--check", "--dic", dic_, game_},
        std::vector<std::string>{"check", "--dic", dic_, game_, Trackset("lakeside.dat")}}) {
    SCOPED_TRACE(args[0]);
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "No findings: GP2 takes every circuit of this set as it is.\n");
  }
}

TEST_F(CheckCommandTest, PrintsTheFindingsAsATableAndFailsWhenGp2WouldRefuseAFile) {
  std::string wrongSum = ReadFileBytes(Trackset("cote.dat"));
  wrongSum[wrongSum.size() - 1] ^= 0x01;
  const std::string broken = temp_.Write("broken.dat", wrongSum);
  const std::string azzurro = Trackset("azzurro.dat");

  const CliRun run = RunTool({"check", "--dic", dic_, game_, azzurro, broken});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  // The file column is as wide as its longest path.
  const std::size_t width = std::max(azzurro.size(), broken.size());
  auto padded = [width](std::string text) { return text + std::string(width - text.size(), ' '); };
  EXPECT_EQ(lines[0], "Slot  " + padded("File") + "  Finding");
  EXPECT_EQ(lines[1], "1     " + padded(azzurro) +
                          "  the name will be cut: GP2 keeps 22 characters and will show "
                          "\"Autodromo Porto Azzurr\"");
  EXPECT_EQ(lines[2].rfind("2     " + padded(broken) +
                               "  GP2 will not load this file: its checksum is wrong (the file "
                               "holds A ",
                           0),
            0u)
      << lines[2];

  // Findings that GP2 lives with leave the exit status at 0.
  const CliRun cut = RunTool({"check", "--dic", dic_, game_, azzurro});
  EXPECT_EQ(cut.status, 0) << cut.err;
  EXPECT_NE(cut.out.find("GP2 keeps 22 characters"), std::string::npos) << cut.out;
}

TEST_F(CheckCommandTest, InstalledCheckChecksTheInstalledTrackFiles) {
  std::filesystem::remove(TrackFile(3));
  std::filesystem::resize_file(TrackFile(5), 5000);
  const CliRun run = RunTool({"installed", "--check", "--dic", dic_, game_});
  EXPECT_EQ(run.status, 1) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[1].rfind("3 ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("missing file"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2].rfind("5 ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("not a GP2 track file"), std::string::npos) << lines[2];
}

// Windows keeps control characters out of file names.
#ifndef _WIN32
TEST_F(CheckCommandTest, TextsFromFilesAndPathsAreShownEscaped) {
  const std::string hostile = temp_.Write("bad\x1B[2J.dat", "#GP2INFO|Name|\x1B]0;x\x07|#");
  const CliRun run = RunTool({"check", "--dic", dic_, game_, hostile});
  EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("bad\\x1b[2J.dat"), std::string::npos) << run.out;
}
#endif

TEST_F(CheckCommandTest, MapDrawsTheCircuitIntoANewFile) {
  const std::string svg = temp_.Join("cote.svg");
  const CliRun run = RunTool({"map", Trackset("cote.dat"), "-o", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string drawing = ReadFileBytes(svg);
  EXPECT_EQ(drawing.rfind("<?xml", 0), 0u);
  EXPECT_NE(drawing.find("<title>Circuit de la C\xC3\xB4te</title>"), std::string::npos);
  EXPECT_NE(drawing.find("stroke-dasharray"), std::string::npos);    // the pit lane
  EXPECT_NE(drawing.find("stroke=\"#d62828\""), std::string::npos);  // the start line
  EXPECT_FALSE(std::filesystem::exists(svg + ".new"));

  // The map never lands in a file that is there, nor through a link.
  const std::string kept = temp_.Write("kept.svg", "the player's");
  std::vector<std::string> taken = {kept, svg};
#ifndef _WIN32
  const std::string link = temp_.Join("link.svg");
  std::filesystem::create_symlink(temp_.Join("target.svg"), link);
  taken.push_back(link);
#endif
  for (const std::string& path : taken) {
    SCOPED_TRACE(path);
    ExpectOneLineFailure(RunTool({"map", Trackset("cote.dat"), "-o", path}), path);
  }
  EXPECT_EQ(ReadFileBytes(kept), "the player's");
  EXPECT_FALSE(std::filesystem::exists(temp_.Join("target.svg")));
  EXPECT_EQ(ReadFileBytes(svg), drawing);
}

TEST_F(CheckCommandTest, MapRefusesAFileWithoutATrackAndAskForItsOutput) {
  const std::string notes = temp_.Write("notes.dat", "hello");
  const CliRun notTrack = RunTool({"map", notes, "-o", temp_.Join("notes.svg")});
  ExpectOneLineFailure(notTrack, "not a GP2 track file");
  EXPECT_FALSE(std::filesystem::exists(temp_.Join("notes.svg")));
  EXPECT_EQ(RunTool({"map", notes}).status, 2);
}

}  // namespace
}  // namespace pitboard::testing
