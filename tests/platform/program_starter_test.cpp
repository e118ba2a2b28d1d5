/*
 * Checks the command line that WindowsCommandLine builds from a list of arguments.
 */
#include "platform/program_starter.h"

#include <gtest/gtest.h>

namespace pitboard::platform {
namespace {

TEST(WindowsCommandLine, QuotesEachArgumentButNotTheProgram) {
  struct Case {
    std::vector<std::string> argv;
    std::string expected;
  };
  // The first item stays bare, while later ones are quoted even without blanks. An empty argument
  // becomes "", or it would vanish from the line.
  const std::vector<Case> cases = {
      {{"c:\\windows\\regedit.exe", "C:\\Program Files\\Pitboard\\pitboard.reg"},
       "c:\\windows\\regedit.exe \"C:\\Program Files\\Pitboard\\pitboard.reg\""},
      {{"prog.exe", "a", "", "b c"}, "prog.exe \"a\" \"\" \"b c\""},
      {{"prog.exe"}, "prog.exe"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(WindowsCommandLine(c.argv), c.expected);
  }
}

}  // namespace
}  // namespace pitboard::platform
