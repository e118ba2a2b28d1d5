/*
 * Checks how many leading characters of a Windows path form its root.
 */
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace pitboard::platform {
namespace {

TEST(RootLength, TakesDrivesSharesAndALoneBackslash) {
  struct Case {
    std::string path;
    std::size_t length;
  };
  const std::vector<Case> cases = {
      {"C:\\", 3},
      {"C:\\GP2\\circuits", 3},
      {"C:", 2},
      {"c:GP2", 2},
      {"\\\\pc\\games\\GP2", 11},
      {"\\\\pc\\games", 10},
      {"\\GP2", 1},
      {"GP2", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(RootLength(c.path), c.length);
  }
}

}  // namespace
}  // namespace pitboard::platform
