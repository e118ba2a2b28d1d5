#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/faulty_file_system.h"

namespace pitboard::testing {

// Runs the tool with args in a child process that ends at its change n, as
// a crash or a power cut ends it.
inline void RunKilledAtChange(const std::vector<std::string>& args, int n) {
  const pid_t child = fork();
  if (child == 0) {
    FaultyFileSystem files;
    files.ExitAtChange(n, true);
    RunTool(args, files);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), FaultyFileSystem::kKilledExitStatus);
}

}  // namespace pitboard::testing
