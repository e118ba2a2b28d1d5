// make-list where something else than a regular file is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

// A named pipe is no track list: make-list refuses it with one line that
// names it, ends with status 1, and leaves the pipe a pipe.
TEST(TrackListCommandsOnPosix, MakeListRefusesANamedPipe) {
  TempFolder temp;
  const std::string pipe = temp.Join("season.trk");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const CliRun run = RunTool({"make-list", pipe, temp.Join("a.dat")});
  ExpectOneLineFailure(run, "pitboard-cli: The track list '" + pipe +
                                "' cannot be saved. It is a named pipe, not a regular file; a "
                                "track list is saved only over a regular file or under a new "
                                "name.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_EQ(EntryNamesIn(temp.path()), std::set<std::string>{"season.trk"});
}

}  // namespace
}  // namespace pitboard::testing
