#include <gtest/gtest.h>

#include "platform/command_line_tail.h"

namespace pitboard::platform {
namespace {

// The shell split the line; the tail joins the arguments back into the one
// path they were, blanks included.
TEST(CommandLineTail, JoinsTheArgumentsAfterTheProgram) {
  char program[] = "pitboard";
  char first[] = "/home/player/My";
  char second[] = "Season.trk";
  char* two[] = {program, first, second, nullptr};
  EXPECT_EQ(CommandLineTail(3, two), "/home/player/My Season.trk");
  char* one[] = {program, second, nullptr};
  EXPECT_EQ(CommandLineTail(2, one), "Season.trk");
  char* none[] = {program, nullptr};
  EXPECT_EQ(CommandLineTail(1, none), "");
}

}  // namespace
}  // namespace pitboard::platform
