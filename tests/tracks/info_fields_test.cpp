/*
 * Checks how the text block that opens a circuit file splits into pairs of key and value, and how
 * single values are found in them. Each test writes the block as a plain string, then cuts or
 * spoils it to show which pairs still count. The lap length is read straight from the file's text,
 * and a doubtful number gives no value at all.
 */
#include "tracks/info_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pitboard {
namespace {

// Lays the pairs out as key, value, key, value, so that whole lists compare with one == and a
// failure prints the strings.
std::vector<std::string> Flat(const std::vector<InfoField>& fields) {
  std::vector<std::string> flat;
  for (const InfoField& field : fields) {
    flat.push_back(field.key);
    flat.push_back(field.value);
  }
  return flat;
}

TEST(InfoFieldsTest, ReadsThePairsUpToTheEnd) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> pairs;
  };
  // The text before this value takes 24 bytes, so it fills bytes 24 to 4095 and its closing bar
  // stands at offset 4096, the first place that is too late.
  const std::string longValue(4096 - 24, 'x');
  const Case cases[] = {
      {"picture bytes after the end",
       std::string("#GP2INFO|Name|Ring|LapRecord|1:21.004|Desc||#|Fake|pair"),
       {"Name", "Ring", "LapRecord", "1:21.004", "Desc", ""}},
      {"the marker in other letters", "#gp2info|Slot|7|#", {"Slot", "7"}},
      {"a text cut short", "#GP2INFO|Name|Ring|Country|Ital", {"Name", "Ring"}},
      // The pair whose value would end at byte 4096 or later is not read.
      {"a text that runs past 4096 bytes",
       "#GP2INFO|Name|Ring|Desc|" + longValue + "|#",
       {"Name", "Ring"}},
      {"no marker", "GP2INFO|Name|Ring|#", {}},
      {"no bar after the marker", "#GP2INFO Name|Ring|#", {}},
  };
  // One vector read into file after file, as info does, holds each file's
  // pairs alone, whatever the one before held.
  std::vector<InfoField> reused = {{"Stale", "pair"}, {"Name", "Old"}, {"a", "b"}, {"c", "d"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Flat(ReadInfoFields(c.file)), c.pairs);
    // The vector goes from four pairs to three, then one, then none, so a pair left over at its
    // tail would show.
    ReadInfoFields(c.file, reused);
    EXPECT_EQ(Flat(reused), c.pairs);
  }
}

TEST(InfoFieldsTest, FindsAValueWhateverTheKeysLetters) {
  const auto fields = ReadInfoFields("#GP2INFO|LengthMeters|3657|Tyre|12|#");
  // Ends the test on a null result, before the next line dereferences it.
  ASSERT_NE(InfoValue(fields, "lengthmeters"), nullptr);
  EXPECT_EQ(*InfoValue(fields, "lengthmeters"), "3657");
  EXPECT_EQ(InfoValue(fields, "Split1"), nullptr);
}

TEST(InfoFieldsTest, ReadsTheLengthInWholeMetres) {
  struct Case {
    const char* what;
    std::string file;
    std::optional<std::uint32_t> metres;
  };
  // 4294967296 is 2^32, one more than the 32-bit result can hold; a conversion that wrapped round
  // would give 0.
  const Case cases[] = {
      {"among other pairs", "#GP2INFO|Name|Ring|Slot|3|LengthMeters|3657|LapRecord|1:21|#", 3657},
      {"the key in other letters, blanks around", "#GP2INFO|lengthmeters| 5057 |#", 5057},
      {"the first of two", "#GP2INFO|LengthMeters|4000|LengthMeters|5000|#", 4000},
      {"no such pair", "#GP2INFO|Name|Ring|Length|3657|#", std::nullopt},
      {"after the end", "#GP2INFO|Name|Ring|#|LengthMeters|3657|", std::nullopt},
      // A value cut by the end of the bytes read may be a shorter number.
      {"its value cut short", "#GP2INFO|Name|Ring|LengthMeters|36", std::nullopt},
      {"not whole metres", "#GP2INFO|LengthMeters|3657.6|#", std::nullopt},
      {"a comma", "#GP2INFO|LengthMeters|3,657|#", std::nullopt},
      {"empty", "#GP2INFO|LengthMeters||#", std::nullopt},
      {"zero", "#GP2INFO|LengthMeters|0|#", std::nullopt},
      {"longer than any lap", "#GP2INFO|LengthMeters|4294967296|#", std::nullopt},
      {"no marker", "GP2INFO|LengthMeters|3657|#", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(InfoLengthMetres(c.file), c.metres);
  }
}

}  // namespace
}  // namespace pitboard
