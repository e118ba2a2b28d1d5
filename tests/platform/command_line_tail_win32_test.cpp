#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/command_line_tail.h"

namespace pitboard::platform {
namespace {

// The test program runs with plain arguments (the test's filter), which the
// system's line holds as typed: the tail is those arguments, blank-separated,
// without the program's own name, however it was quoted.
TEST(CommandLineTail, IsTheLineAfterTheProgramsName) {
  std::string expected;
  for (int i = 1; i < __argc; ++i) {
    if (i > 1) expected += ' ';
    expected += __argv[i];
  }
  EXPECT_EQ(CommandLineTail(0, nullptr), expected);
  EXPECT_EQ(CommandLineTail(0, nullptr).find("command_line_tail_win32_test"), std::string::npos);
}

}  // namespace
}  // namespace pitboard::platform
