#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

namespace fs = std::filesystem;

class TrackListCommandsTest : public ::testing::Test {
 protected:
  TrackListCommandsTest() : previous_(fs::current_path()) { fs::current_path(temp_.path()); }
  ~TrackListCommandsTest() override { fs::current_path(previous_); }

  TempFolder temp_;
  fs::path previous_;
};

TEST_F(TrackListCommandsTest, MadeListsAreReadBackByteForByte) {
  const std::string list = temp_.Join("season.trk");
  // The byte 0xE9 ("é" in code page 1252) must come back as it went in.
  const std::string accented = temp_.Join("caf\xE9.dat");
  const CliRun made = RunTool({"make-list", list, "a.dat", "sub/../b.dat", accented});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "");
  EXPECT_NE(ReadFileBytes(list).find(accented), std::string::npos);

  const CliRun listed = RunTool({"list", list});
  EXPECT_EQ(listed.status, 0) << listed.err;
#ifdef _WIN32
  // A name of the system's code page (1252 here) is shown in UTF-8.
  const std::string accentedShown = temp_.Join("caf\xC3\xA9.dat");
#else
  // A name that is no UTF-8 is shown with the byte escaped.
  const std::string accentedShown = temp_.Join("caf\\xe9.dat");
#endif
  // Relative paths are made absolute, and nothing else: ".." stays.
  EXPECT_EQ(listed.out, (fs::current_path() / "a.dat").string() + "\n" +
                            (fs::current_path() / "sub/../b.dat").string() + "\n" + accentedShown +
                            "\n");
  EXPECT_NE(listed.out.find("sub/../b.dat\n"), std::string::npos) << listed.out;
}

TEST_F(TrackListCommandsTest, BadListsAreRefusedWithTheirName) {
  const std::string notNamedAsList = temp_.Write("season.txt", std::string("\x01\0\x01\0a", 5));
  const std::string missing = temp_.Join("missing.trk");
  const std::string tooMany = temp_.Write("many.trk", std::string("\x11\0", 2));
  const std::string cutShort = temp_.Write("short.trk", std::string("\x01\0\x09\0abc", 7));
  for (const std::string& list : {notNamedAsList, missing, tooMany, cutShort}) {
    SCOPED_TRACE(list);
    const CliRun run = RunTool({"list", list});
    ExpectOneLineFailure(run, list);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(TrackListCommandsTest, AListThatCannotBeWrittenIsReported) {
  const std::string list = temp_.Join("no-such-folder/season.trk");
  const CliRun run = RunTool({"make-list", list, "a.dat"});
  ExpectOneLineFailure(run, list);
  EXPECT_FALSE(fs::exists(temp_.Join("no-such-folder")));
}

}  // namespace
}  // namespace pitboard::testing
