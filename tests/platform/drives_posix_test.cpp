/*
 * Sets HOME to two values in turn and compares the lists DriveRoots returns for them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/drives.h"

namespace pitboard::platform {
namespace {

TEST(DriveRoots, OffersTheRootThenTheHomeFolder) {
  const char* saved = std::getenv("HOME");
  // The value is copied because a later setenv may invalidate the pointer from getenv.
  const std::string before = saved != nullptr ? saved : "";
  ::setenv("HOME", "/home/player", 1);
  const std::vector<std::string> withHome = DriveRoots();
  ::setenv("HOME", "/", 1);  // a home that is the root is offered once
  const std::vector<std::string> rootHome = DriveRoots();
  ::setenv("HOME", before.c_str(), 1);

  ASSERT_GE(withHome.size(), 2u);
  EXPECT_EQ(withHome[0], "/");
  EXPECT_EQ(withHome[1], "/home/player");
  ASSERT_GE(rootHome.size(), 1u);
  EXPECT_EQ(rootHome[0], "/");
  // Whatever follows the home folder is the same in both lists.
  EXPECT_EQ(rootHome.size(), withHome.size() - 1);
}

}  // namespace
}  // namespace pitboard::platform
