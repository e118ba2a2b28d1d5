// The tool with sources that are no regular files, and with a track list
// that names a track file by another spelling than the game folder's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

class SpecialSourcesTest : public DemoGameCliTest {};

// A pipe with no writer would hold a reading forever: info and a dry run
// answer at once.
TEST_F(SpecialSourcesTest, APipeHoldsNeitherInfoNorADryRun) {
  const std::string pipe = temp_.Join("pipe.dat");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const CliRun info = RunTool({"info", "--dic", dic_, pipe});
  ExpectOneLineFailure(info, pipe + ": Not a regular file");
  const CliRun planned = RunTool({"install", game_, "--dry-run", "--dic", dic_, pipe});
  EXPECT_EQ(planned.status, 0) << planned.err;
  EXPECT_EQ(Lines(planned.out).at(0), "1: Missing File, Missing File, 80 laps");
}

// make-list keeps absolute paths; the game folder is named relative to the
// current folder. Slot 4 names f1ct03.dat, missing until slot 3 writes it.
TEST_F(SpecialSourcesTest, ATrackListOfAbsolutePathsFindsATrackFileWrittenBelow) {
  fs::remove(TrackFile(3));
  const fs::path before = fs::current_path();
  fs::current_path(temp_.path());
  const std::string list = temp_.Join("set.trk");
  const CliRun made =
      RunTool({"make-list", list, "gp2/circuits/f1ct01.dat", "gp2/circuits/f1ct02.dat",
               "gp2/circuits/trackset/cote.dat", "gp2/circuits/f1ct03.dat"});
  const CliRun installed = RunTool({"install", "gp2", "--dic", dic_, "--list", list});
  fs::current_path(before);
  ASSERT_EQ(made.status, 0) << made.err;
  ASSERT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(Lines(installed.out).at(3), "Circuit de la C\xC3\xB4te, France, 1998");
  EXPECT_EQ(ReadFileBytes(TrackFile(4)), ReadFileBytes(Trackset("cote.dat")));
}

}  // namespace
}  // namespace pitboard::testing
