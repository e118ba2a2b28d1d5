/*
 * Checks that a length is rounded to whole metres before its thousands are parted: 999.5 gains a
 * comma.
 */
#include "tracks/length_text.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

TEST(MetresTextTest, PutsCommasBetweenThousands) {
  EXPECT_EQ(MetresText(5057.4), "5,057 m");
  EXPECT_EQ(MetresText(999.5), "1,000 m");
  EXPECT_EQ(MetresText(12), "12 m");
  EXPECT_EQ(MetresText(1234567), "1,234,567 m");
}

}  // namespace
}  // namespace pitboard
