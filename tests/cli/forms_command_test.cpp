#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"
#include "platform/system_text.h"

namespace pitboard::testing {
namespace {

// A name as the system's command line gives it: UTF-8, or the ANSI code
// page on Windows.
std::string Typed(const std::string& utf8) { return platform::Utf8ToSystemText(utf8); }

TEST(FormsCommandTest, PrintsTheFiveFormsAsTheGameGetsThem) {
  TempFolder temp;
  const std::string empty = temp.Write("empty.dic", "");
  const std::string forms = temp.Write("forms.dic", "[French_Adj]\nCanada=du, au, le\n");
  const struct {
    const char* edition;
    std::string country;
    std::string dictionary;
    std::string expected;
  } cases[] = {
      {"english", "Brazil", empty, "1: Brazil\n2: Brazil\n3: Brazil\n4: Braziln\n5: \n"},
      {"french", "Canada", forms, "1: du Canada\n2: au Canada\n3: le Canada\n4: \n5: \n"},
      {"dutch", "Monaco", empty, "1: Monaco\n2: Monaco\n3: Monaco\n4: \n5:  van Monaco\n"},
      // "É" becomes the code page 437 byte 0x90, which is not taken for a
      // vowel, and is shown as "É" again.
      {"french", Typed("\xC3\x89gypte"), empty,
       "1: de \xC3\x89gypte\n2: en \xC3\x89gypte\n3: la \xC3\x89gypte\n4: \xC3\x89gypte\n"
       "5: \xC3\x89gypte\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.country);
    const CliRun run = RunTool({"forms", "--edition", c.edition, "--dic", c.dictionary, c.country});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }
}

// The shipped dictionary writes its keys in code page 437: "Brésil" is
// "Br\x82sil" there, and the French name section turns "Brazil" into it.
TEST(FormsCommandTest, FindsTheShippedDictionarysKeysForTypedAndTranslatedNames) {
  const std::string bresil = "Br\xC3\xA9sil";
  const std::string frenchBrazil =
      "1: du " + bresil + "\n2: au " + bresil + "\n3: le " + bresil + "\n4: \n5: \n";
  const std::string bresilie = "Brazili\xC3\xAB";
  const struct {
    const char* edition;
    std::string country;
    std::string expected;
  } cases[] = {
      {"french", Typed(bresil), frenchBrazil},
      {"french", "Brazil", frenchBrazil},
      {"dutch", "Brazil",
       "1: " + bresilie + "\n2: " + bresilie + "\n3: " + bresilie + "\n4: Braziliaanse\n5: \n"},
      {"english", "Brazil", "1: Brazil\n2: Brazil\n3: Brazil\n4: Brazilian\n5: \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.country);
    const CliRun run = RunTool({"forms", "--edition", c.edition, c.country});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }
}

TEST(FormsCommandTest, ANameThatTheGameCannotHoldIsAUsageError) {
  // The euro sign is in every western code page, and the byte it has in
  // code page 1252 is the game's "Ç".
  const CliRun run = RunTool({"forms", "--edition", "french",
                              Typed("\xE2\x82\xAC"
                                    "uro")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("\"\xE2\x82\xAC\" (U+20AC)"), std::string::npos) << run.err;
#ifndef _WIN32
  // Outside Windows names are UTF-8, whatever the locale; a Latin-1 name
  // is refused and shown with its byte escaped.
  const CliRun latin1 = RunTool({"forms", "--edition", "french", "Br\xE9sil"});
  EXPECT_EQ(latin1.status, 2);
  EXPECT_EQ(latin1.out, "");
  EXPECT_NE(latin1.err.find("\"Br\\xe9sil\""), std::string::npos) << latin1.err;
  EXPECT_NE(latin1.err.find("0xE9"), std::string::npos) << latin1.err;
#endif
}

}  // namespace
}  // namespace pitboard::testing
