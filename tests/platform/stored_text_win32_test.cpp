/*
 * Checks how text passes between a program's code page and the bytes it stores for other programs.
 * The first two tables name both code pages in each case, so one machine can stand in for Western,
 * Polish and UTF-8 systems; the third asks whether a text fits one code page at all. The last test
 * calls the functions that take no code page, and so depends on the process it runs in. The
 * constants hold two file names, each in UTF-8 and in one legacy code page.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include "platform/stored_text_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "platform/stored_text.h"

namespace pitboard::platform {
namespace {

constexpr unsigned kUtf8 = CP_UTF8;
constexpr unsigned kWestern = 1252;
constexpr unsigned kCentralEuropean = 1250;

// "C:\Jeux\GP2\circuits\côte.dat" and the Polish "Łódź.dat".
const std::string kCoteUtf8 = "C:\\Jeux\\GP2\\circuits\\c\xC3\xB4te.dat";
const std::string kCote1252 = "C:\\Jeux\\GP2\\circuits\\c\xF4te.dat";
// The literal breaks before the "d" because a hex escape takes in the hex digits that follow it:
// \xB3d would be read as one escape.
const std::string kLodzUtf8 =
    "C:\\GP2\\\xC5\x81\xC3\xB3"
    "d\xC5\xBA.dat";
const std::string kLodz1250 =
    "C:\\GP2\\\xA3\xF3"
    "d\x9F.dat";

// systemText is in programCodePage, while stored is in legacyCodePage or in UTF-8. The cases fill
// the members by position.
struct Conversion {
  const char* what;
  unsigned programCodePage;
  unsigned legacyCodePage;
  std::string systemText;
  std::string stored;
};

// What each program stores, and reads back unchanged.
TEST(StoredTextTest, WritesTheLegacyCodePageWhereItHoldsTheTextElseUtf8) {
  const Conversion conversions[] = {
      {"ASCII", kUtf8, kWestern, "C:\\GP2\\circuits\\f1ct01.dat", "C:\\GP2\\circuits\\f1ct01.dat"},
      {"an accent of the legacy code page", kUtf8, kWestern, kCoteUtf8, kCote1252},
      {"letters the legacy code page lacks", kUtf8, kWestern, kLodzUtf8, kLodzUtf8},
      {"the same letters on a Polish system", kUtf8, kCentralEuropean, kLodzUtf8, kLodz1250},
      // "Ã©" in code page 1252 would read as UTF-8 "é".
      {"legacy bytes that would read as UTF-8", kUtf8, kWestern, "\xC3\x83\xC2\xA9.dat",
       "\xC3\x83\xC2\xA9.dat"},
      {"a program of the legacy code page", kWestern, kWestern, kCote1252, kCote1252},
      {"its bytes that would read as UTF-8", kWestern, kWestern, "\xC3\xA9.dat",
       "\xC3\x83\xC2\xA9.dat"},
      {"a system whose code page is UTF-8", kUtf8, kUtf8, kLodzUtf8, kLodzUtf8},
      {"the empty text", kUtf8, kWestern, "", ""},
  };
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StoredTextOf(c.systemText, c.programCodePage, c.legacyCodePage), c.stored);
    // Reads the table's stored text, not the result of the line above, so each direction fails on
    // its own.
    EXPECT_EQ(SystemTextOfStored(c.stored, c.programCodePage, c.legacyCodePage), c.systemText);
  }
}

// What each program reads of the texts that others stored.
TEST(StoredTextTest, ReadsUtf8BeyondAsciiAsUtf8AndAllElseAsTheLegacyCodePage) {
  // Only reading is checked, because a text need not be written back as it was found: in code page
  // 1252 kCoteUtf8 reads as kCote1252, which the table above stores unchanged. Letters missing
  // there are lost: "Ł" and "ź" each become "?", while "ó" stays as F3.
  const Conversion conversions[] = {
      {"an older program's list", kUtf8, kWestern, kCoteUtf8, kCote1252},
      {"the euro sign of code page 1252, no UTF-8", kUtf8, kWestern, "\xE2\x82\xAC", "\x80"},
      {"a UTF-8 program's list in a program of code page 1252", kWestern, kWestern, kCote1252,
       kCoteUtf8},
      {"letters that code page lacks", kWestern, kWestern,
       "C:\\GP2\\?\xF3"
       "d?.dat",
       kLodzUtf8},
      {"a Polish system's list in a UTF-8 program", kUtf8, kCentralEuropean, kLodzUtf8, kLodz1250},
      {"a cut UTF-8 sequence", kUtf8, kWestern, "\xC3\x83.dat", "\xC3.dat"},
  };
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SystemTextOfStored(c.stored, c.programCodePage, c.legacyCodePage), c.systemText);
  }
}

// What the registry editor would read of a REGEDIT4 script, and where it
// could not read the text, nothing.
TEST(StoredTextTest, ATextFitsTheSystemsCodePageWhereItReadsBackTheSame) {
  // With UTF-8 as the system's code page, only the ASCII case is expected to fit. kCote1252 is
  // refused because its F4 would begin a UTF-8 sequence that the "t" after it does not continue.
  const struct {
    const char* what;
    std::string utf8;
    unsigned legacyCodePage;
    std::optional<std::string> bytes;
  } cases[] = {
      {"ASCII", "C:\\Tools", kWestern, "C:\\Tools"},
      {"an accent of the code page", kCoteUtf8, kWestern, kCote1252},
      {"letters the code page lacks", kLodzUtf8, kWestern, std::nullopt},
      {"the same letters on a Polish system", kLodzUtf8, kCentralEuropean, kLodz1250},
      {"ASCII on a system set to UTF-8", "C:\\Tools", kUtf8, "C:\\Tools"},
      {"letters beyond it there", kLodzUtf8, kUtf8, std::nullopt},
      {"bytes that are no UTF-8", kCote1252, kWestern, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8InCodePage(c.utf8, c.legacyCodePage), c.bytes);
  }
}

// The test programs have no manifest: their code page is the system's, which
// Wine takes from the language (English: 1252).
TEST(StoredTextTest, TakesTheProgramsAndTheSystemsCodePage) {
  // The bytes expected below are those of code page 1252; under another one the skip leaves the
  // test before they are compared.
  if (GetACP() != kWestern) GTEST_SKIP() << "the program's code page is " << GetACP();
  EXPECT_EQ(LegacyCodePage(), kWestern);
  EXPECT_EQ(SystemTextToStoredText(kCote1252), kCote1252);
  EXPECT_EQ(StoredTextToSystemText(kCoteUtf8), kCote1252);
  EXPECT_EQ(StoredTextToSystemText(kCote1252), kCote1252);
}

}  // namespace
}  // namespace pitboard::platform
