#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace pitboard::testing {
namespace {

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
      // Raw bytes: the code page 437 "É" (0x90) is neither converted nor
      // taken for a vowel.
      {"french", "\x90gypte", empty,
       "1: de \x90gypte\n2: en \x90gypte\n3: la \x90gypte\n4: \x90gypte\n5: \x90gypte\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.country);
    const CliRun run = RunTool({"forms", "--edition", c.edition, "--dic", c.dictionary, c.country});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
  }
}

}  // namespace
}  // namespace pitboard::testing
