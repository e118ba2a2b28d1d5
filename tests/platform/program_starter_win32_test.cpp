#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/program_starter.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

using pitboard::testing::TempFolder;

// The registry editor gets the script's path in quotes, so that a program
// folder with blanks reaches it as one argument.
TEST(WindowsCommandLine, QuotesTheRegistryScriptsPath) {
  EXPECT_EQ(WindowsCommandLine({"c:\\windows\\regedit.exe", "C:\\My Tools\\pitboard.reg"}),
            "c:\\windows\\regedit.exe \"C:\\My Tools\\pitboard.reg\"");
}

// Waits until the started program has written the whole listing, for at
// most a minute (Wine may be slow to start a program the first time).
bool ListingCompleteInAMinute(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    if (pitboard::testing::ReadFileBytes(path).find("</testsuites>") != std::string::npos)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// This very test program, asked to list its tests into a file, is a program
// that surely exists and leaves a trace of having run.
TEST(MakeProgramStarter, StartsAProgramWithItsArguments) {
  TempFolder folder;
  const std::string listing = folder.Join("listing.xml");
  const std::string self = JoinPath(ProgramFolder(), "program_starter_win32_test.exe");
  const Status status =
      MakeProgramStarter()->Start({self, "--gtest_list_tests", "--gtest_output=xml:" + listing});
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_TRUE(ListingCompleteInAMinute(listing));
}

TEST(MakeProgramStarter, NamesTheReasonWhenTheProgramIsMissing) {
  TempFolder folder;
  const auto starter = MakeProgramStarter();
  const Status missing = starter->Start({folder.Join("no-such-program.exe"), "x"});
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(missing.error().empty());
  EXPECT_FALSE(starter->Start({}).ok());
}

}  // namespace
}  // namespace pitboard::platform
