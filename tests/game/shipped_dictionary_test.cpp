/*
 * Checks the language.dic of the build folder through the same calls that turn a country into its
 * printed form. Translations first replaces the English country by the edition's own name, and
 * TranslateAdj then makes the numbered form of that name. The other tests read the file more
 * directly, for gaps in its sections and for its line ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"
#include "tracks/country_forms.h"
#include "tracks/dictionary.h"

namespace pitboard {
namespace {

// The macro has to be a string literal, since the two parts are joined at compile time.
const std::string kShippedDictionary = PITBOARD_BINARY_DIR "/language.dic";

// The countries of the game's own circuits.
const char* const kGameCountries[] = {
    "Brazil",  "Pacific", "San Marino", "Monaco",   "Spain",  "Canada", "France", "Great Britain",
    "Germany", "Hungary", "Belgium",    "Portugal", "Europe", "Japan",  "Italy",  "Australia",
};

// The country as the edition names it, then its form.
std::string FormOf(Edition edition, const std::string& country, std::int16_t id) {
  // The order matters because the form sections are keyed by the translated name. French Brazil
  // first becomes "Br\x82sil", and form 1 then puts "du" before it.
  const Language language{edition, kShippedDictionary};
  TrackInfo info;
  info.Country = country;
  Translations(info, language);
  return TranslateAdj(info.Country, id, language);
}

TEST(ShippedDictionaryTest, GivesTheCountryFormsOfEachEdition) {
  struct Case {
    Edition edition;
    std::string country;
    std::int16_t id;
    std::string expected;
  };
  // Forms 1 to 3 take the French articles, form 4 is the adjective or its substitute, and form 5
  // is the Dutch van form, empty for France because Franse exists. Accented letters are bytes of
  // code page 437. The Spanish name of Spain is split in two literals because the hex escape would
  // otherwise take in the following "a".
  const Case cases[] = {
      {Edition::English, "Great Britain", 4, "British"},
      {Edition::English, "Brazil", 4, "Brazilian"},
      {Edition::English, "Pacific", 4, "Pacific"},
      {Edition::English, "San Marino", 1, "San Marino"},
      {Edition::French, "Brazil", 1, "du Br\x82sil"},
      {Edition::French, "Japan", 2, "au Japon"},
      {Edition::French, "Canada", 3, "le Canada"},
      {Edition::French, "Monaco", 2, "\x85 Monaco"},
      {Edition::French, "France", 1, "de France"},
      {Edition::French, "Germany", 3, "l'Allemagne"},
      {Edition::French, "Europe", 1, "d'Europe"},
      {Edition::Dutch, "France", 1, "Frankrijk"},
      {Edition::Dutch, "France", 4, "Franse"},
      {Edition::Dutch, "France", 5, ""},
      {Edition::Dutch, "Belgium", 4, "Belgische"},
      {Edition::Dutch, "Monaco", 5, " van Monaco"},
      {Edition::Italian, "Brazil", 4, "del Brasile"},
      {Edition::Italian, "Hungary", 4, "d'Ungheria"},
      {Edition::Italian, "Great Britain", 2, "Gran Bretagna"},
      {Edition::Spanish, "Brazil", 4, " del Brasil"},
      {Edition::Spanish, "France", 4, " de Francia"},
      {Edition::Spanish, "Spain", 1,
       "Espa\xA4"
       "a"},
      {Edition::Spanish, "Japan", 4, " de Jap\xA2n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EditionName(c.edition) + " " + c.country + " form " + std::to_string(c.id));
    EXPECT_EQ(FormOf(c.edition, c.country, c.id), c.expected);
  }
}

// Every game country has a name in each edition but English, and a form 4
// of its own in the editions whose built-in form 4 is no adjective.
TEST(ShippedDictionaryTest, CoversEveryCountryOfTheGame) {
  for (const char* country : kGameCountries) {
    SCOPED_TRACE(country);
    for (const Edition edition :
         {Edition::French, Edition::Dutch, Edition::Italian, Edition::Spanish})
      EXPECT_NE(ReadIniString(NameSection(edition), country, kShippedDictionary), "")
          << EditionName(edition);
    // The form is looked up under the name Translations leaves in info.Country: for Italian that
    // is "Gran Bretagna", not "Great Britain".
    for (const Edition edition : {Edition::English, Edition::Italian, Edition::Spanish}) {
      TrackInfo info;
      info.Country = country;
      Translations(info, Language{edition, kShippedDictionary});
      EXPECT_NE(ReadIniString(FormSection(edition), info.Country, kShippedDictionary), "")
          << EditionName(edition);
    }
  }
}

TEST(ShippedDictionaryTest, EndsEveryLineWithCrLf) {
  const std::string text = testing::ReadFileBytes(kShippedDictionary);
  ASSERT_NE(text, "<missing>");
  // An empty text has to stop the test here, because back() on an empty string is undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The test for i > 0 comes first, so a line feed at the very start fails without reading
    // before the text.
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "line end at " << i;
    }
  }
}

}  // namespace
}  // namespace pitboard
