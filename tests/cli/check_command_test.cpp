/*
 * Runs the command-line tool on a demo game and checks its exit status, its printed text and the
 * files left on disk. The check tests cover circuits already installed and files named after the
 * game, which are listed from slot 1 on. The map tests draw a circuit as SVG and make sure that no
 * spare file ending in .new stays behind. A faulty file system fails each change of a map run in
 * turn, to show that the old or the new map is left whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli_runner.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {
namespace {

using CheckCommandTest = DemoGameCliTest;

// Checking the installed set by either command, or with a further circuit named, must give the
// same single line.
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
  // Flipping the lowest bit of the last byte is enough for the tool to report a wrong checksum.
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
  // The subtraction is unsigned and would wrap for a text longer than width; the heading and both
  // paths fit.
  auto padded = [width](std::string text) { return text + std::string(width - text.size(), ' '); };
  EXPECT_EQ(lines[0], "Slot  " + padded("File") + "  Finding");
  EXPECT_EQ(lines[1], "1     " + padded(azzurro) +
                          "  the name will be cut: GP2 keeps 22 characters and will show "
                          "\"Autodromo Porto Azzurr\"");
  // rfind from position 0 asks whether the line begins with this text; the sums that follow are
  // left open.
  EXPECT_EQ(lines[2].rfind("2     " + padded(broken) +
                               "  GP2 will not load this file: its checksum is wrong (the file "
                               "holds A ",
                           0),
            0u)
      << lines[2];

  // Findings that GP2 lives with leave the exit status at 0.
  const CliRun cut = RunTool({"check", "--dic", dic_, game_, azzurro});
  // Only the broken file is left out, so the status of 1 above came from it and not from the cut
  // name.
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
  // The file name and the circuit name both carry raw escape bytes, which a terminal would act on
  // if they were printed as they are. The cut counts characters before escaping: the escape,
  // "]0;x" and the bell make 6, and " and more than G" brings them to 22, though the escape alone
  // is shown as four characters.
  const std::string hostile =
      temp_.Write("bad\x1B[2J.dat", "#GP2INFO|Name|\x1B]0;x\x07 and more than GP2 keeps|#");
  const CliRun run = RunTool({"check", "--dic", dic_, game_, hostile});
  EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("bad\\x1b[2J.dat"), std::string::npos) << run.out;
  // Escaped once, as every shown text: the cut name reads as the name does.
  EXPECT_NE(run.out.find("will show \"\\x1b]0;x\\x07 and more than G\""), std::string::npos)
      << run.out;
}
#endif

TEST_F(CheckCommandTest, MapDrawsTheCircuitIntoItsFile) {
  const std::string svg = temp_.Join("cote.svg");
  const CliRun run = RunTool({"map", Trackset("cote.dat"), "-o", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string drawing = ReadFileBytes(svg);
  EXPECT_EQ(drawing.rfind("<?xml", 0), 0u);
  EXPECT_NE(drawing.find("<title>Circuit de la C\xC3\xB4te</title>"), std::string::npos);
  EXPECT_NE(drawing.find("stroke-dasharray"), std::string::npos);    // the pit lane
  EXPECT_NE(drawing.find("stroke=\"#d62828\""), std::string::npos);  // the start line
  EXPECT_FALSE(std::filesystem::exists(svg + ".new"));

  // A map drawn again replaces the regular file that is there, through a
  // new file beside it.
  const std::string kept = temp_.Write("kept.svg", "the player's");
  ASSERT_EQ(RunTool({"map", Trackset("cote.dat"), "-o", kept}).status, 0);
  EXPECT_EQ(ReadFileBytes(kept), drawing);
  const CliRun again = RunTool({"map", Trackset("lakeside.dat"), "-o", svg});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(ReadFileBytes(svg), drawing);
  EXPECT_FALSE(std::filesystem::exists(svg + ".new"));
}

// A map that fails at any step leaves the map before it or the new one,
// whole, and no spare beside it.
TEST_F(CheckCommandTest, AMapThatFailsLeavesTheOldFileWhole) {
  const std::string before = "the map before";
  const std::string svg = temp_.Write("cote.svg", before);
  const std::vector<std::string> args = {"map", Trackset("cote.dat"), "-o", svg};
  // A run without faults comes first, to learn how many changes a map takes and what the finished
  // map holds.
  FaultyFileSystem counting;
  ASSERT_EQ(RunTool(args, counting).status, 0);
  const std::string drawn = ReadFileBytes(svg);
  ASSERT_GE(counting.changes(), 3);  // the new file, its sync, the rename
  for (int n = 1; n <= counting.changes(); ++n) {
    SCOPED_TRACE(counting.changeLog()[static_cast<std::size_t>(n - 1)]);
    // An earlier round may have got as far as the rename, so the old map is put back.
    temp_.Write("cote.svg", before);
    FaultyFileSystem faulty;
    faulty.FailChange(n);
    const CliRun run = RunTool(args, faulty);
    ExpectOneLineFailure(run, "injected failure");
    const std::string now = ReadFileBytes(svg);
    // Which of the two is there depends on whether the failure came before the rename or after it;
    // a short or mixed file matches neither.
    EXPECT_TRUE(now == before || now == drawn) << now.size();
    EXPECT_FALSE(std::filesystem::exists(svg + ".new"));
  }
}

TEST_F(CheckCommandTest, MapRefusesWhatIsNoRegularFile) {
  const std::string folder = temp_.Join("folder.svg");
  std::filesystem::create_directory(folder);
  std::vector<std::pair<std::string, std::string>> refused = {{folder, "a folder is there"}};
#ifndef _WIN32
  const std::string target = temp_.Write("target.svg", "the player's");
  const std::string link = temp_.Join("link.svg");
  std::filesystem::create_symlink(target, link);
  refused.push_back({link, "a link is there"});
  const std::string pipe = temp_.Join("pipe.svg");
  // Nothing reads from this pipe, so opening it to write could wait forever; the refusal has to
  // come before that.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  refused.push_back({pipe, "a pipe is there"});
#endif
  for (const auto& [path, said] : refused) {
    SCOPED_TRACE(path);
    const CliRun run = RunTool({"map", Trackset("cote.dat"), "-o", path});
    ExpectOneLineFailure(run, path + ": " + said + ", not a regular file");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
#ifndef _WIN32
  // The link must be neither followed nor replaced: it is still a link, and the player's file
  // behind it keeps its contents.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), "the player's");
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
#endif
}

TEST_F(CheckCommandTest, MapRefusesAFileWithoutATrackAndAskForItsOutput) {
  const std::string notes = temp_.Write("notes.dat", "hello");
  const CliRun notTrack = RunTool({"map", notes, "-o", temp_.Join("notes.svg")});
  ExpectOneLineFailure(notTrack, "not a GP2 track file");
  EXPECT_FALSE(std::filesystem::exists(temp_.Join("notes.svg")));
  // Leaving out -o ends with status 2, apart from the 1 that check gives for a file GP2 would
  // refuse.
  EXPECT_EQ(RunTool({"map", notes}).status, 2);
}

}  // namespace
}  // namespace pitboard::testing
