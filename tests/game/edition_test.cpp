/*
 * Checks the lookups that tie the size of gp2.exe, the edition and its name together, in both
 * directions, against a table written out here. Input that matches no edition must give an empty
 * result instead of the nearest edition.
 */
#include "game/edition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pitboard {
namespace {

struct KnownEdition {
  std::uint64_t size;
  Edition edition;
  std::string name;
};

const std::vector<KnownEdition> kKnown = {
    {5702937, Edition::English, "English"}, {5707369, Edition::French, "French"},
    {5705385, Edition::Dutch, "Dutch"},     {5706553, Edition::Italian, "Italian"},
    {5707881, Edition::Spanish, "Spanish"},
};

TEST(EditionTest, EachOfTheFiveSizesGivesItsEdition) {
  for (const auto& known : kKnown) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(EditionFromExeSize(known.size), known.edition);
    EXPECT_EQ(ExeSizeOf(known.edition), known.size);
    EXPECT_EQ(EditionName(known.edition), known.name);
  }
}

TEST(EditionTest, OtherSizesGiveNoEdition) {
  // The sizes next to known ones show that the match is exact: 5707368 is one byte below French,
  // 5707882 one above Spanish. The last value lies wholly above the low 32 bits.
  for (const std::uint64_t size :
       {std::uint64_t{0}, std::uint64_t{5702936}, std::uint64_t{5702938}, std::uint64_t{5707368},
        std::uint64_t{5707882}, std::uint64_t{5702937} << 32}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(EditionFromExeSize(size), std::nullopt);
  }
}

TEST(EditionTest, ANumberOutsideTheFiveNamesNoEdition) {
  const auto outside = static_cast<Edition>(5);
  EXPECT_EQ(EditionName(outside), "");
  EXPECT_EQ(ExeSizeOf(outside), 0u);
}

TEST(EditionTest, NamesAreReadWithoutRegardToCase) {
  EXPECT_EQ(EditionFromName("french"), Edition::French);
  EXPECT_EQ(EditionFromName("SPANISH"), Edition::Spanish);
  EXPECT_EQ(EditionFromName("Dutch"), Edition::Dutch);
  // Only case is forgiven: a letter too few or too many, or a leading blank, gives no edition.
  for (const std::string other : {"", "Englis", "Englishh", "German", " English"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(EditionFromName(other), std::nullopt);
  }
}

}  // namespace
}  // namespace pitboard
