#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/program_starter.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

using testing::TempFolder;

bool AppearsWithin(const std::string& path, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The program runs on its own: Start returns before it ends, leaves no child
// of ours behind (running or as a zombie), and the program still does its work.
TEST(ProgramStarter, StartsWithoutWaitingAndLeavesNoChild) {
  TempFolder folder;
  const std::string ready = folder.Join("ready");
  const std::string done = folder.Join("done");
  // Waits for the test (at most some seconds, so that a starter that waits
  // fails instead of hanging), then writes its second argument.
  const std::string script =
      "i=0; while [ ! -e \"$1\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done;"
      " echo \"$2\" > \"$3\"";
  ASSERT_TRUE(MakeProgramStarter()
                  ->Start({"sh", "-c", script, "sh", ready, "it's me \"quoted\"", done})
                  .ok());
  EXPECT_FALSE(std::filesystem::exists(done));
  int status = 0;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  folder.Write("ready", "");
  ASSERT_TRUE(AppearsWithin(done, std::chrono::seconds(20)));
  // The arguments arrive as they were given, one by one.
  std::string text;
  for (int attempt = 0; attempt < 100 && text.empty(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    text = testing::ReadFileBytes(done);
  }
  EXPECT_EQ(text, "it's me \"quoted\"\n");
}

TEST(ProgramStarter, ReportsAProgramThatCannotStart) {
  TempFolder folder;
  const std::string notExecutable = folder.Write("script.sh", "#!/bin/sh\n");
  struct Case {
    std::string program;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder.Join("missing"), "No such file or directory"},
      {"pitboard-no-such-program", "No such file or directory"},
      {notExecutable, "Permission denied"},
      {folder.path(), "Permission denied"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const Status status = MakeProgramStarter()->Start({c.program, "argument"});
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error(), c.reason);
  }
  int status = 0;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
}

TEST(ProgramStarter, RefusesAnEmptyCommand) { EXPECT_FALSE(MakeProgramStarter()->Start({}).ok()); }

}  // namespace
}  // namespace pitboard::platform
