#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "support/temp_folder.h"

namespace pitboard::testing {
namespace {

// What a program printed, with the CR of Windows line ends dropped.
std::string PrintedText(const std::string& path) {
  std::string text = ReadFileBytes(path);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// The built program itself, run by the system's shell. It lies beside the
// test programs. Its path goes unquoted: the Windows shell drops the first
// and the last quote of a command that starts with one.
TEST(CliProgramTest, TheBuiltProgramRuns) {
  TempFolder temp;
  const std::string output = temp.Join("version.txt");
  const std::string program = platform::JoinPath(platform::ProgramFolder(), "pitboard-cli");
  ASSERT_EQ(std::system((program + " --version > \"" + output + "\"").c_str()), 0);
  EXPECT_EQ(PrintedText(output), "pitboard-cli 1.1.0\n");

  EXPECT_NE(std::system((program + " no-such-command 2> \"" + output + "\"").c_str()), 0);
  EXPECT_NE(PrintedText(output).find("unknown command"), std::string::npos);
}

}  // namespace
}  // namespace pitboard::testing
