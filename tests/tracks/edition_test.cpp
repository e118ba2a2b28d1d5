/*
 * Pins the mapping between Edition values and their names in both directions; the reverse lookup
 * must match the whole name and ignores nothing but letter case.
 */
#include "tracks/edition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pitboard {
namespace {

struct KnownEdition {
  Edition edition;
  std::string name;
};

const std::vector<KnownEdition> kKnown = {
    {Edition::English, "English"}, {Edition::French, "French"},   {Edition::Dutch, "Dutch"},
    {Edition::Italian, "Italian"}, {Edition::Spanish, "Spanish"},
};

TEST(EditionTest, EachEditionHasItsName) {
  for (const auto& known : kKnown) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(EditionName(known.edition), known.name);
  }
}

TEST(EditionTest, ANumberOutsideTheFiveNamesNoEdition) {
  // The cast makes an Edition beyond the named ones, which must give an empty name.
  EXPECT_EQ(EditionName(static_cast<Edition>(5)), "");
}

TEST(EditionTest, NamesAreReadWithoutRegardToCase) {
  EXPECT_EQ(EditionFromName("french"), Edition::French);
  EXPECT_EQ(EditionFromName("SPANISH"), Edition::Spanish);
  EXPECT_EQ(EditionFromName("Dutch"), Edition::Dutch);
  // One letter short, one letter over or a leading space is enough for no match.
  for (const std::string other : {"", "Englis", "Englishh", "German", " English"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(EditionFromName(other), std::nullopt);
  }
}

}  // namespace
}  // namespace pitboard
