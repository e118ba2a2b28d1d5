#include "tracks/dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/operation_scope.h"
#include "platform/paths.h"
#include "support/temp_folder.h"
#include "support/test_data.h"
#include "tracks/country_forms.h"

namespace pitboard {
namespace {

using testing::TempFolder;

class DictionaryTest : public ::testing::Test {
 protected:
  // Writes language.dic with the given lines, CR LF ends as users' editors
  // leave them.
  Language WriteDictionary(Edition edition, std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    folder_.Write(kDictionaryFileName, text);
    return Language{edition, DictionaryPathIn(folder_.path())};
  }

  TempFolder folder_;
};

TEST_F(DictionaryTest, ReadIniStringFindsTheValueOrGivesEmpty) {
  const Language language = WriteDictionary(
      Edition::English, {"[French]", "Brazil=Br\x82sil", "[Dutch]", "Italy=Italie"});
  const std::string& path = language.dictionaryPath;
  EXPECT_EQ(ReadIniString("French", "Brazil", path), "Br\x82sil");
  EXPECT_EQ(ReadIniString("French", "Italy", path), "");
  EXPECT_EQ(ReadIniString("Spanish", "Brazil", path), "");
  EXPECT_EQ(ReadIniString("French", "Brazil", folder_.Join("missing.dic")), "");
}

TEST_F(DictionaryTest, ReadIniStringCutsLongValuesTo254Characters) {
  const std::string value(300, 'v');
  const Language language = WriteDictionary(Edition::English, {"[All_Languages]", "Long=" + value});
  EXPECT_EQ(ReadIniString("All_Languages", "Long", language.dictionaryPath), value.substr(0, 254));
}

TEST_F(DictionaryTest, ReadIniStringReadsTheFileAfreshEveryTime) {
  Language language = WriteDictionary(Edition::English, {"[French]", "Japan=Japon"});
  EXPECT_EQ(ReadIniString("French", "Japan", language.dictionaryPath), "Japon");
  language = WriteDictionary(Edition::English, {"[French]", "Japan=Nippon"});
  EXPECT_EQ(ReadIniString("French", "Japan", language.dictionaryPath), "Nippon");
}

// A dictionary written by hand as players edit theirs: CR LF line ends,
// blank lines, blanks around names and values, comment lines, and a key in
// code page 437, the translated country of the French forms.
TEST(HandWrittenDictionaryTest, NamesAndFormsReadAsWritten) {
  const std::string path = testing::TestDataPath("tricky.dic");
  EXPECT_EQ(ReadIniString("All_Languages", "Monza", path), "Autodromo Nazionale");
  EXPECT_EQ(ReadIniString("French_Adj", "Br\x82sil", path), "du, au, le");

  TrackInfo french{"Interlagos", "Brazil", "", "", "", "", "", ""};
  const Language frenchLanguage{Edition::French, path};
  Translations(french, frenchLanguage);
  EXPECT_EQ(french.Country, "Br\x82sil");
  EXPECT_EQ(TranslateAdj(french.Country, 1, frenchLanguage), "du Br\x82sil");
  EXPECT_EQ(TranslateAdj(french.Country, 2, frenchLanguage), "au Br\x82sil");
  EXPECT_EQ(TranslateAdj(french.Country, 3, frenchLanguage), "le Br\x82sil");

  TrackInfo english{"Monza", "Japan", "", "", "", "", "", ""};
  Translations(english, Language{Edition::English, path});
  EXPECT_EQ(english.Name, "Autodromo Nazionale");
  EXPECT_EQ(english.Country, "Nippon");
}

// An operation reads the dictionary once and sees one state of it; the next
// operation reads it anew, so an edit made in between counts.
TEST_F(DictionaryTest, EachOperationReadsTheDictionaryAnew) {
  const Language language = WriteDictionary(Edition::French, {"[French]", "Monza=Monza Park"});
  auto translated = [&language] {
    TrackInfo info;
    info.Name = "Monza";
    Translations(info, language);
    return info.Name;
  };
  {
    const OperationScope operation;
    EXPECT_EQ(translated(), "Monza Park");
    // Edited during the operation, to the same length.
    WriteDictionary(Edition::French, {"[French]", "Monza=Monza Ring"});
    EXPECT_EQ(translated(), "Monza Park");
  }
  {
    const OperationScope operation;
    EXPECT_EQ(translated(), "Monza Ring");
  }
  // Without an operation around it, each reading is one.
  WriteDictionary(Edition::French, {"[French]", "Monza=Monza Loop"});
  EXPECT_EQ(translated(), "Monza Loop");
}

TEST(DictionarySectionsTest, EachEditionHasItsNameAndFormSection) {
  struct Case {
    Edition edition;
    const char* names;
    const char* forms;
  };
  const Case cases[] = {
      {Edition::English, "English", "English_Adj"}, {Edition::French, "French", "French_Adj"},
      {Edition::Dutch, "Dutch", "Dutch_Adj"},       {Edition::Italian, "Italian", "Italian_Adj"},
      {Edition::Spanish, "Spanish", "Spanish_Adj"}, {static_cast<Edition>(5), "", ""},
      {static_cast<Edition>(-1), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    EXPECT_EQ(NameSection(c.edition), c.names);
    EXPECT_EQ(FormSection(c.edition), c.forms);
  }
}

TEST(DictionaryPathTest, IsTheFileNameInTheProgramFolder) {
  EXPECT_EQ(DictionaryPathIn("folder"), std::string("folder") + platform::kDirSep + "language.dic");
}

// The programs look beside themselves first, then in an installed
// package's data folder; with neither, the path beside them renames nothing.
TEST(FindDictionaryTest, TakesTheOneBesideTheProgramFirstThenTheInstalledOne) {
  enum class Beside { kNothing, kFile, kFolder };
  struct Case {
    const char* name;
    Beside beside;
    bool installedFile;   // the installed data folder holds language.dic
    bool installedKnown;  // an installed data folder is given at all
    bool takesInstalled;
  };
  const Case cases[] = {
      {"both", Beside::kFile, true, true, false},
      {"only the installed one", Beside::kNothing, true, true, true},
      {"neither", Beside::kNothing, false, true, false},
      {"no installed folder given", Beside::kNothing, true, false, false},
      // Not a file, yet the player's: the installation says it cannot read
      // it rather than writing the installed dictionary's forms.
      {"a folder beside", Beside::kFolder, true, true, false},
  };
  const auto files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::string program = temp.Join("bin");
    const std::string data = temp.Join("share");
    ASSERT_TRUE(files->CreateFolder(program).ok());
    ASSERT_TRUE(files->CreateFolder(data).ok());
    const std::string beside = DictionaryPathIn(program);
    const std::string installed = DictionaryPathIn(data);
    const bool made = (c.beside != Beside::kFile || files->WriteFile(beside, "").ok()) &&
                      (c.beside != Beside::kFolder || files->CreateFolder(beside).ok()) &&
                      (!c.installedFile || files->WriteFile(installed, "").ok());
    ASSERT_TRUE(made);

    EXPECT_EQ(FindDictionary(program, c.installedKnown ? data : "", *files),
              c.takesInstalled ? installed : beside);
  }
}

TEST(TrimBlanksTest, DropsSpacesOnly) {
  EXPECT_EQ(TrimBlanks("  du, au  "), "du, au");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks("\tx\t"), "\tx\t");
}

TEST_F(DictionaryTest, WithoutDictionaryNamesStayAsRead) {
  TrackInfo info{"Interlagos", "Brazil", "E", "A", "1994", "F1", "D", "71"};
  const TrackInfo before = info;
  Translations(info, Language{Edition::French, folder_.Join(kDictionaryFileName)});
  EXPECT_EQ(info, before);
}

TEST_F(DictionaryTest, TranslationsReplacesThroughAllLanguagesThenTheEdition) {
  struct Case {
    const char* what;
    Edition edition;
    std::string name;
    std::string country;
    std::string expectedName;
    std::string expectedCountry;
  };
  // The dictionary chains: "Jerez" becomes "Jerez de la Frontera" for all
  // editions and then "Circuito de Jerez" in Spanish; "Europe" is blank in
  // All_Languages and translated in the editions.
  const Language base = WriteDictionary(
      Edition::English, {"[All_Languages]", "Jerez=  Jerez de la Frontera  ",
                         "Europe=   ", "Brazil=", "Old Name=New Name", "[Spanish]",
                         "Jerez de la Frontera=Circuito de Jerez", "Jerez=Not Used",
                         "Europe=Europa", "New Name=\" Nuevo \"", "[French]", "Europe=l'Europe",
                         "Jerez de la Frontera=Jerez (Fr)", "[English]", "Europe=Old Name"});
  const Case cases[] = {
      {"all languages trimmed", Edition::English, "Jerez", "Brazil", "Jerez de la Frontera",
       "Brazil"},
      {"chained into the edition", Edition::Spanish, "Jerez", "Europe", "Circuito de Jerez",
       "Europa"},
      {"French section", Edition::French, "Jerez", "Europe", "Jerez (Fr)", "l'Europe"},
      // The edition step keeps the blanks that the profile service returns.
      {"edition value as read", Edition::Spanish, "Old Name", "Spain", " Nuevo ", "Spain"},
      // Name and Country are looked up on their own: the English section's
      // "Old Name" for Europe is not looked up again.
      {"no second round", Edition::English, "Monza", "Europe", "Monza", "Old Name"},
      {"no edition", static_cast<Edition>(7), "Jerez", "Europe", "Jerez de la Frontera", "Europe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackInfo info{c.name, c.country, "Editor", "Author", "Year", "Event", "Description", "53"};
    Translations(info, Language{c.edition, base.dictionaryPath});
    EXPECT_EQ(info.Name, c.expectedName);
    EXPECT_EQ(info.Country, c.expectedCountry);
    EXPECT_EQ(info.Editor, "Editor");
    EXPECT_EQ(info.Description, "Description");
    EXPECT_EQ(info.Laps, "53");
  }
}

}  // namespace
}  // namespace pitboard
