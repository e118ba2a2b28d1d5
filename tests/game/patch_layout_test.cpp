/*
 * Checks where an edition's patches lie in its executable and which bytes fill the name region
 * there. Slots spreads four texts over sixteen slots and Group turns them into zero-ended strings.
 * The tests chain such groups with runs of zero bytes and compare them with NameRegionContent,
 * which gives the bare content, and NameRegion, which pads it to kNameTableSize.
 */
#include "game/patch_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tracks/edition.h"

namespace pitboard {
namespace {

using testing::TempFolder;

std::string Zeros(std::size_t count) { return std::string(count, '\0'); }

// The texts of one group: slot 1, slot 2, slots 3 to 15 and slot 16.
using GroupTexts = std::array<std::string, 4>;

SlotTexts Slots(const GroupTexts& texts) {
  SlotTexts slots;
  // The fill comes first because it writes all sixteen slots; the three single texts then replace
  // it at indexes 0, 1 and 15.
  slots.fill(texts[2]);
  slots[0] = texts[0];
  slots[1] = texts[1];
  slots[15] = texts[3];
  return slots;
}

// Sixteen strings in slot order, each followed by its zero byte.
std::string Group(const GroupTexts& texts) {
  std::string bytes;
  // An empty text still adds its zero byte, so slot 2 keeps its place: kNames gives 6 + 1 + 13 *
  // 13 + 7 = 183 bytes.
  for (const std::string& text : Slots(texts)) bytes += text + '\0';
  return bytes;
}

const GroupTexts kNames = {"Monza", "", "Missing File", "Suzuka"};
const GroupTexts kCountries = {"Italy", "", "Missing File", "Japan"};

TEST(PatchLayoutTest, EachEditionHasItsPlacesInsideItsExecutable) {
  struct Places {
    Edition edition;
    std::uint64_t lapTable;
    std::uint64_t nameRegion;
  };
  const std::vector<Places> expected = {
      {Edition::English, 1951848, 5682445}, {Edition::French, 1951896, 5686683},
      {Edition::Dutch, 1951896, 5684786},   {Edition::Italian, 1951900, 5685991},
      {Edition::Spanish, 1951932, 5687337},
  };
  for (const auto& places : expected) {
    SCOPED_TRACE(EditionName(places.edition));
    const PatchOffsets offsets = PatchOffsetsOf(places.edition);
    EXPECT_EQ(offsets.lapTable, places.lapTable);
    EXPECT_EQ(offsets.nameRegion, places.nameRegion);
    // The region has to end within the file, and the lap table no later than the region begins, so
    // that the two never overlap.
    EXPECT_LE(offsets.nameRegion + kNameTableSize, ExeSizeOf(places.edition));
    EXPECT_LE(offsets.lapTable + kLapTableSize, offsets.nameRegion);
  }
}

struct RegionCase {
  std::string label;
  Edition edition;
  std::string dictionary;  // content of language.dic; empty: no file
  GroupTexts form1, form2, form3;
  // Zero bytes between the second plain country group and the adjectives; the other gaps are 16 in
  // every case.
  std::size_t gap;
  GroupTexts adjectives;
  std::optional<GroupTexts> vanForms;  // the Dutch eighth group
};

// A dictionary line changes only its own country: "Japan=du, au, le" replaces de, en and la for
// Japan, and its first word serves the adjective too. In Dutch the adjective Italiaanse empties
// the van form of its slot, while a slot without an adjective keeps its van form.
const std::vector<RegionCase> kRegionCases = {
    {"English",
     Edition::English,
     "",
     kCountries,
     kCountries,
     kCountries,
     16,
     {"Italyn", "n", "Missing Filen", "Japann"},
     std::nullopt},
    {"French",
     Edition::French,
     "",
     {"d'Italy", "de ", "de Missing File", "de Japan"},
     {"en Italy", "en ", "en Missing File", "en Japan"},
     {"l'Italy", "la ", "la Missing File", "la Japan"},
     59,
     {" d'Italy", " de ", " de Missing File", " de Japan"},
     std::nullopt},
    {"French with dictionary forms",
     Edition::French,
     "[French_Adj]\nJapan=du, au, le\n",
     {"d'Italy", "de ", "de Missing File", "du Japan"},
     {"en Italy", "en ", "en Missing File", "au Japan"},
     {"l'Italy", "la ", "la Missing File", "le Japan"},
     59,
     {" d'Italy", " de ", " de Missing File", " du Japan"},
     std::nullopt},
    {"Dutch",
     Edition::Dutch,
     "",
     kCountries,
     kCountries,
     kCountries,
     16,
     {"", "", "", ""},
     GroupTexts{" van Italy", " van ", " van Missing File", " van Japan"}},
    {"Dutch with a dictionary adjective",
     Edition::Dutch,
     "[Dutch_Adj]\nItaly=Italiaanse\n",
     kCountries,
     kCountries,
     kCountries,
     16,
     {"Italiaanse", "", "", ""},
     GroupTexts{"", " van ", " van Missing File", " van Japan"}},
    {"Italian", Edition::Italian, "", kCountries, kCountries, kCountries, 16, kCountries,
     std::nullopt},
    {"Spanish",
     Edition::Spanish,
     "",
     kCountries,
     kCountries,
     kCountries,
     48,
     {" de Italy", " de ", " de Missing File", " de Japan"},
     std::nullopt},
};

TEST(PatchLayoutTest, NameRegionOfEachEditionHoldsItsGroupsGapsAndZeroFill) {
  for (const auto& c : kRegionCases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case keeps one case's dictionary from serving the next.
    TempFolder temp;
    const Language language{c.edition, c.dictionary.empty()
                                           ? temp.Join("language.dic")
                                           : temp.Write("language.dic", c.dictionary)};

    std::string expected = Group(kNames) + Zeros(16) + Group(c.form1) + Zeros(16) + Group(c.form2) +
                           Zeros(16) + Group(c.form3) + Zeros(16) + Group(kCountries) + Zeros(16) +
                           Group(kCountries) + Zeros(c.gap) + Group(c.adjectives);
    if (c.vanForms) expected += Zeros(16) + Group(*c.vanForms);

    EXPECT_EQ(NameRegionContent(Slots(kNames), Slots(kCountries), language), expected);
    // Each case is shorter than the table, so this only appends zero bytes.
    expected.resize(kNameTableSize, '\0');
    EXPECT_EQ(NameRegion(Slots(kNames), Slots(kCountries), language), expected);
  }
}

TEST(PatchLayoutTest, ContentBeyondTheRegionDoesNotFit) {
  TempFolder temp;
  SlotTexts names;  // all empty
  SlotTexts countries;
  countries.fill("X");
  // 16 names, five groups of "X" and the gap take 272 bytes; sixteen
  // adjectives of 169 letters and their zero bytes fill the rest exactly.
  for (const std::size_t length : {std::size_t{169}, std::size_t{170}}) {
    SCOPED_TRACE(length);
    const Language language{
        Edition::English,
        temp.Write("language.dic", "[English_Adj]\nX=" + std::string(length, 'a') + "\n")};
    // The table holds 2992 bytes: 272 + 16 * 170 meets that, while 272 + 16 * 171 = 3008 is 16 too
    // many. NameRegionContent still returns the longer bytes; NameRegion gives nullopt instead of
    // cutting them.
    const std::string content = NameRegionContent(names, countries, language);
    const std::optional<std::string> region = NameRegion(names, countries, language);
    if (length == 169) {
      EXPECT_EQ(content.size(), kNameTableSize);
      EXPECT_EQ(region, content);
    } else {
      EXPECT_EQ(content.size(), kNameTableSize + 16);
      EXPECT_EQ(region, std::nullopt);
    }
  }
}

TEST(PatchLayoutTest, InstalledTextsStopAtTwentyTwoCharactersAndAtAZeroByte) {
  const std::string twentyTwo = "Autodromo di Monza Ita";
  EXPECT_EQ(InstalledText(twentyTwo), twentyTwo);
  EXPECT_EQ(InstalledText(twentyTwo + "l"), twentyTwo);
  EXPECT_EQ(InstalledText(std::string("Mon\0za", 6)), "Mon");
  EXPECT_EQ(InstalledText(""), "");
}

TEST(PatchLayoutTest, AZeroByteInsideATextDoesNotShiftTheLaterStrings) {
  TempFolder temp;
  const Language language{Edition::Italian, temp.Join("language.dic")};
  SlotTexts names = Slots(kNames);
  const std::string plain = NameRegionContent(names, Slots(kCountries), language);
  // Uncut, these 11 bytes would count as two strings, with Imola taking slot 2 and each later name
  // moving down by one.
  names[0] = std::string("Monza\0Imola", 11);
  EXPECT_EQ(NameRegionContent(names, Slots(kCountries), language), plain);
}

}  // namespace
}  // namespace pitboard
