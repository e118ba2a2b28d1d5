#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace pitboard::testing {
namespace {

// The built program itself, run by the system's shell.
TEST(CliProgramTest, TheBuiltProgramRuns) {
  TempFolder temp;
  const std::string output = temp.Join("version.txt");
  const std::string program = std::string("\"") + PITBOARD_BINARY_DIR + "/pitboard-cli\"";
  ASSERT_EQ(std::system((program + " --version > \"" + output + "\"").c_str()), 0);
  EXPECT_EQ(ReadFileBytes(output), "pitboard-cli 1.1.0\n");

  EXPECT_NE(std::system((program + " no-such-command 2> \"" + output + "\"").c_str()), 0);
  EXPECT_NE(ReadFileBytes(output).find("unknown command"), std::string::npos);
}

}  // namespace
}  // namespace pitboard::testing
