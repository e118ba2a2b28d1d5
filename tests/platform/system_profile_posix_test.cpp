#include <gtest/gtest.h>

#include "platform/operation_scope.h"
#include "platform/profile_string.h"
#include "profile_cases.h"

namespace pitboard::platform {
namespace {

// The dictionary reads through the system's service, which here is our reader.
TEST(GetProfileString, FollowsTheRulesOfTheWindowsService) {
  testing::ExpectProfileCases(&GetProfileString);
}

// In an operation the file is read once; the answers are the same.
TEST(GetProfileString, FollowsTheSameRulesInAnOperation) {
  const OperationScope operation;
  testing::ExpectProfileCases(&GetProfileString);
}

// A device never ends and a pipe may never deliver: neither is a profile file.
TEST(GetProfileString, ReadsNoDevice) {
  char buffer[16];
  EXPECT_EQ(GetProfileString("S", "k", "none", buffer, sizeof buffer, "/dev/zero"), 4u);
  EXPECT_STREQ(buffer, "none");
}

}  // namespace
}  // namespace pitboard::platform
