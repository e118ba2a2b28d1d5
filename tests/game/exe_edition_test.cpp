#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/patch_layout.h"

namespace pitboard {
namespace {

struct KnownSize {
  std::uint64_t size;
  Edition edition;
};

// Written out here, not taken from the code: these are the sizes of the
// editions as they were sold.
const std::vector<KnownSize> kKnown = {
    {5702937, Edition::English}, {5707369, Edition::French},  {5705385, Edition::Dutch},
    {5706553, Edition::Italian}, {5707881, Edition::Spanish},
};

TEST(ExeEditionTest, EachOfTheFiveSizesGivesItsEdition) {
  for (const auto& known : kKnown) {
    SCOPED_TRACE(known.size);
    EXPECT_EQ(EditionFromExeSize(known.size), known.edition);
    EXPECT_EQ(ExeSizeOf(known.edition), known.size);
  }
}

TEST(ExeEditionTest, OtherSizesGiveNoEdition) {
  for (const std::uint64_t size :
       {std::uint64_t{0}, std::uint64_t{5702936}, std::uint64_t{5702938}, std::uint64_t{5707368},
        std::uint64_t{5707882}, std::uint64_t{5702937} << 32}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(EditionFromExeSize(size), std::nullopt);
  }
  EXPECT_EQ(ExeSizeOf(static_cast<Edition>(5)), 0u);
}

}  // namespace
}  // namespace pitboard
