/*
 * Checks the text that TranslateAdj makes from a country, a form number and an edition, with and
 * without a value in the dictionary. The tests are tables of rows handed to Check, which writes a
 * dictionary for the row, calls TranslateAdj with its path and compares the result. A row's entry
 * is therefore file content, not an argument, and it reaches the code only through the section
 * that FormSection names for the edition.
 */
#include "tracks/country_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::TempFolder;

struct FormCase {
  Edition edition;
  std::string country;
  std::string entry;  // the value of the country in the edition's form section; "" for none
  std::int16_t id;
  std::string expected;
};

class TranslateAdjTest : public ::testing::Test {
 protected:
  // Runs the rows one after another in the same folder, each with a dictionary of its own. No
  // OperationScope may be open around the loop: the dictionary would then be read once, and later
  // rows would see the first row's values.
  void Check(const std::vector<FormCase>& cases) {
    for (const FormCase& c : cases) {
      SCOPED_TRACE(EditionName(c.edition) + " " + c.country + "=" + c.entry + " form " +
                   std::to_string(c.id));
      std::string text;
      // Without an entry the text stays empty but is still written, which wipes the dictionary of
      // the row before.
      if (!c.entry.empty())
        text = "[" + FormSection(c.edition) + "]\r\n" + c.country + "=" + c.entry + "\r\n";
      folder_.Write(kDictionaryFileName, text);
      const std::string country = c.country;
      EXPECT_EQ(TranslateAdj(country, c.id, Language{c.edition, DictionaryPathIn(folder_.path())}),
                c.expected);
      EXPECT_EQ(country, c.country);
    }
  }

  // GoogleTest makes a new fixture object for each test, so tests do not share the folder.
  TempFolder folder_;
};

// Forms 1 to 3 give the country unchanged in these rows. For form 4 without a value, English adds
// n (Brazil gives "Braziln"), Dutch gives nothing, Italian gives the country and Spanish puts " de
// " before it. A value replaces that text, though Spanish still puts a blank in front. Form 5 is
// empty except in Dutch without a value, where Monaco gives " van Monaco".
TEST_F(TranslateAdjTest, EnglishDutchItalianAndSpanishForms) {
  Check({
      {Edition::English, "Australia", "", 1, "Australia"},
      {Edition::English, "Australia", "", 3, "Australia"},
      {Edition::English, "Australia", "", 4, "Australian"},
      {Edition::English, "Brazil", "", 4, "Braziln"},
      {Edition::English, "", "", 4, "n"},
      {Edition::English, "Brazil", "Brazilian", 4, "Brazilian"},
      {Edition::English, "Brazil", "  Brazilian  ", 4, "Brazilian"},
      {Edition::English, "Brazil", "Brazilian", 2, "Brazil"},
      {Edition::English, "Brazil", "Brazilian", 5, ""},
      {Edition::Dutch, "Frankrijk", "Franse", 1, "Frankrijk"},
      {Edition::Dutch, "Frankrijk", "Franse", 3, "Frankrijk"},
      {Edition::Dutch, "Frankrijk", "Franse", 4, "Franse"},
      {Edition::Dutch, "Frankrijk", "Franse", 5, ""},
      {Edition::Dutch, "Monaco", "", 4, ""},
      {Edition::Dutch, "Monaco", "", 5, " van Monaco"},
      {Edition::Italian, "Brasile", "", 2, "Brasile"},
      {Edition::Italian, "Brasile", "", 4, "Brasile"},
      {Edition::Italian, "Brasile", "del Brasile", 4, "del Brasile"},
      {Edition::Italian, "Brasile", "", 5, ""},
      {Edition::Spanish, "Brasil", "", 1, "Brasil"},
      {Edition::Spanish, "Brasil", "", 4, " de Brasil"},
      {Edition::Spanish, "Brasil", "del Brasil", 4, " del Brasil"},
      {Edition::Spanish, "Brasil", "", 5, ""},
  });
}

// Without a value, forms 1 to 3 put de, en or la before the country, and de and la shorten to d'
// and l' before a vowel; y and small letters count, H does not. With a value, its commas part it:
// form 1 is the text before the first, form 2 lies between the two, and form 3 is all that follows
// the second, so "a,b,c,d" gives "c,d X". An empty part still leaves the joining blank.
TEST_F(TranslateAdjTest, FrenchForms) {
  Check({
      {Edition::French, "France", "", 1, "de France"},
      {Edition::French, "France", "", 2, "en France"},
      {Edition::French, "France", "", 3, "la France"},
      {Edition::French, "Allemagne", "", 1, "d'Allemagne"},
      {Edition::French, "Allemagne", "", 2, "en Allemagne"},
      {Edition::French, "Allemagne", "", 3, "l'Allemagne"},
      {Edition::French, "Italie", "", 1, "d'Italie"},
      {Edition::French, "yemen", "", 3, "l'yemen"},
      {Edition::French, "Hongrie", "", 1, "de Hongrie"},
      // An accented capital is no vowel of the rule.
      {Edition::French, "\x90mirats", "", 1, "de \x90mirats"},
      {Edition::French, "\xC9mirats", "", 3, "la \xC9mirats"},
      {Edition::French, "", "", 1, "de "},
      {Edition::French, "", "", 3, "la "},
      {Edition::French, "Canada", "du, au, le", 1, "du Canada"},
      {Edition::French, "Canada", "du, au, le", 2, "au Canada"},
      {Edition::French, "Canada", "du, au, le", 3, "le Canada"},
      {Edition::French, "Canada", "du , au , le", 2, "au Canada"},
      {Edition::French, "Canada", "du,au,le", 3, "le Canada"},
      {Edition::French, "Japon", "du", 1, "du Japon"},
      {Edition::French, "Japon", "du", 3, "du Japon"},
      {Edition::French, "X", "a,b,c,d", 3, "c,d X"},
      {Edition::French, "X", ",b,c", 1, " X"},
      {Edition::French, "X", "a,,c", 2, " X"},
      {Edition::French, "Canada", "du, au, le", 4, ""},
      {Edition::French, "Canada", "du, au, le", 5, ""},
      {Edition::French, "France", "", 4, "France"},
      {Edition::French, "France", "", 5, "France"},
  });
}

// Form 2 needs both commas. "du, au" has one, so form 1 takes du, form 2 falls back to en, and
// form 3, with no second comma to start after, takes the whole value.
TEST_F(TranslateAdjTest, FrenchValueOfFewerThanThreeFormsKeepsTheBuiltInForm2) {
  Check({
      {Edition::French, "Japon", "du", 2, "en Japon"},
      {Edition::French, "Japon", "du, au", 1, "du Japon"},
      {Edition::French, "Japon", "du, au", 2, "en Japon"},
      {Edition::French, "Japon", "du, au", 3, "du, au Japon"},
  });
}

TEST_F(TranslateAdjTest, OtherFormNumbersAreEmptyButInFrenchWithoutValue) {
  // 0 and 6 lie just outside forms 1 to 5, and the last two numbers are the ends of the 16-bit
  // range.
  for (const std::int16_t id : {std::int16_t{0}, std::int16_t{6}, std::int16_t{-1},
                                std::int16_t{32767}, std::int16_t{-32768}}) {
    Check({
        {Edition::English, "Italy", "", id, ""},
        {Edition::English, "Italy", "Italian", id, ""},
        {Edition::Dutch, "Itali\x89", "", id, ""},
        {Edition::Italian, "Italia", "", id, ""},
        {Edition::Spanish, "Italia", "", id, ""},
        {Edition::French, "Canada", "du, au, le", id, ""},
        {Edition::French, "Italie", "", id, "Italie"},
    });
  }
}

// 5 is none of the five named editions, so even forms 1 to 3, which give at least the country in
// the rows above, come back empty.
TEST_F(TranslateAdjTest, NoEditionGivesNoForm) {
  for (const std::int16_t id : {1, 2, 3, 4, 5})
    Check({{static_cast<Edition>(5), "France", "", id, ""}});
}

}  // namespace
}  // namespace pitboard
