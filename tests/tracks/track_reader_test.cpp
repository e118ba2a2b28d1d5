/*
 * Checks ReadTrackBytes on byte strings held in memory, and LapsNumber on its own. The reader gets
 * the first bytes and the file's length as separate arguments, so a few bytes can stand for a game
 * circuit of any size. Readings start from the filled kPrevious, which makes a field left alone
 * differ from one that was emptied or replaced. The first tests name a dictionary that does not
 * exist; the TrackDictionaryTest fixture writes a real one to show where translation comes in.
 */
#include "tracks/track_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/circuit_files.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::TempFolder;

// A previous reading whose fields show which ones a reading changed.
const TrackInfo kPrevious{"Old Name", "Old Country", "Old Editor", "Old Author",
                          "Old Year", "Old Event",   "Old Desc",   "Old Laps"};

// A language whose dictionary does not exist: names stay as read.
Language NoDictionary(Edition edition = Edition::English) {
  return Language{edition, "no-such-folder/language.dic"};
}

using Values = testing::HeaderValues;
using Skips = testing::HeaderSkips;
using testing::InfoHeader;
using testing::kHeaderSkips;

// The order is that of TrackInfo's fields, and tests below change single values by position: 6 is
// Description and 7 is Laps.
const Values kMonza = {"Monza", "Italy", "Editor", "Author", "1996", "F1 Race", "Desc", "53"};

TrackInfo InfoOf(const Values& v) { return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}; }

// The expected record is the whole TrackInfo after the reading, so a case also states which old
// values must survive.
struct ReadCase {
  std::string what;
  std::string bytes;
  TrackFileKind kind;
  TrackInfo expected;
};

void CheckReads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the old values again, so nothing read by one case can hide a field
    // that the next one fails to set.
    TrackInfo info = kPrevious;
    EXPECT_EQ(ReadTrackBytes(c.bytes, c.bytes.size(), info, NoDictionary()), c.kind);
    EXPECT_EQ(info, c.expected);
  }
}

// kMonza with a Description long enough that the "|" after Laps lies at
// the given offset.
Values MonzaWithFinalBarAt(std::size_t offset) {
  Values values = kMonza;
  values[6] = "";
  // With Description empty, the header's last byte is the bar after Laps, and each letter added
  // moves it on by one. A header of 101 bytes has that bar at 100, so offset 519 would take 419
  // letters. The offset must not lie before the bar's position without a Description, because the
  // unsigned subtraction would wrap to a huge length.
  values[6] = std::string(offset - (InfoHeader(values).size() - 1), 'd');
  return values;
}

TEST(ReadTrackBytesTest, ReadsTheEightValuesOfAHeader) {
  Values empty;
  TrackInfo emptyRead = InfoOf(empty);
  // An empty Laps is still a value that was read, so the laps rule turns it into 80, while the
  // other seven values stay empty.
  emptyRead.Laps = "80";
  TrackInfo longerRun = InfoOf(kMonza);
  longerRun.Country = "xItaly";
  TrackInfo shorterRun = InfoOf(kMonza);
  shorterRun.Editor = "ditor";
  // The reader skips a fixed number of bytes before each value and does not look at them. With 9
  // filler letters before Country where 8 are skipped, the ninth becomes part of the value:
  // "xItaly". With 7 before Editor, the skip swallows the first letter of the value: "ditor".
  Skips longer = kHeaderSkips;
  longer[0] = 9;
  Skips shorter = kHeaderSkips;
  shorter[1] = 7;
  // The reader looks at the first 520 bytes, so 519 is the last offset at which the bar that ends
  // Laps still counts. The text appended to this case lies after it and must have no effect.
  const Values fits = MonzaWithFinalBarAt(519);

  CheckReads({
      {"header", InfoHeader(kMonza), TrackFileKind::InfoHeader, InfoOf(kMonza)},
      {"lower-case marker", InfoHeader(kMonza, "#gp2info"), TrackFileKind::InfoHeader,
       InfoOf(kMonza)},
      {"mixed-case marker", InfoHeader(kMonza, "#Gp2Info"), TrackFileKind::InfoHeader,
       InfoOf(kMonza)},
      {"letters as filler", InfoHeader(kMonza, "#GP2INFO", kHeaderSkips, 'x'),
       TrackFileKind::InfoHeader, InfoOf(kMonza)},
      {"run one byte longer", InfoHeader(kMonza, "#GP2INFO", longer, 'x'),
       TrackFileKind::InfoHeader, longerRun},
      {"run one byte shorter", InfoHeader(kMonza, "#GP2INFO", shorter, 'x'),
       TrackFileKind::InfoHeader, shorterRun},
      {"empty values", InfoHeader(empty), TrackFileKind::InfoHeader, emptyRead},
      {"values of any bytes",
       InfoHeader({"A\x82\xA4", std::string("\0\r\n", 3), "=", "[x]", "\xFF", ";", "\t", "7"}),
       TrackFileKind::InfoHeader,
       {"A\x82\xA4", std::string("\0\r\n", 3), "=", "[x]", "\xFF", ";", "\t", "7"}},
      {"final bar at the last offset of the block", InfoHeader(fits) + "more|data|",
       TrackFileKind::InfoHeader, InfoOf(fits)},
  });
}

TEST(ReadTrackBytesTest, AppliesTheLapsRule) {
  struct Case {
    std::string laps;
    std::string expected;
  };
  // The leading number decides, but the text is what gets stored. "0.5" and "-5" count as 0 and
  // become "80", whereas " 72", "7a" and "08" have a number above 0 and stay exactly as written,
  // space, letter and zero included.
  const Case cases[] = {
      {"", "80"},     {"0", "80"},  {"000", "80"}, {"abc", "80"},  {" ", "80"},   {"53", "53"},
      {" 72", " 72"}, {"7a", "7a"}, {"-5", "80"},  {"300", "300"}, {"0.5", "80"}, {"08", "08"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Laps '" + c.laps + "'");
    Values values = kMonza;
    values[7] = c.laps;
    TrackInfo info = kPrevious;
    const std::string bytes = InfoHeader(values);
    ReadTrackBytes(bytes, bytes.size(), info, NoDictionary());
    EXPECT_EQ(info.Laps, c.expected);
  }
}

// A value is stored once its closing bar is found. When one is missing, the reading stops there,
// the fields from that one on keep what they held before, and the kind is still InfoHeader.
TEST(ReadTrackBytesTest, BrokenHeaderKeepsTheValuesReadSoFar) {
  const std::string full = InfoHeader(kMonza);
  // Cutting 2 bytes after this offset leaves "Au" without a bar. Cutting 7 bytes before it ends
  // the file right after Editor's bar, ahead of the bytes skipped before Author. Both must give
  // the same three values.
  const std::size_t author = full.find("Author");
  TrackInfo firstThree = kPrevious;
  firstThree.Name = "Monza";
  firstThree.Country = "Italy";
  firstThree.Editor = "Editor";
  // One byte further than the longest header that fits: the bar after Laps now falls just outside
  // the block, so the other seven values are read and Laps is not.
  const Values tooLong = MonzaWithFinalBarAt(520);
  TrackInfo allButLaps = InfoOf(tooLong);
  // A Laps that was not read keeps its old text; the 80 is for a value that was read and holds no
  // number above 0.
  allButLaps.Laps = kPrevious.Laps;

  CheckReads({
      {"file ends inside a value", full.substr(0, author + 2), TrackFileKind::InfoHeader,
       firstThree},
      {"file ends before a skipped run", full.substr(0, author - 7), TrackFileKind::InfoHeader,
       firstThree},
      {"final bar beyond the block", InfoHeader(tooLong) + "|||", TrackFileKind::InfoHeader,
       allButLaps},
      {"no bar at all", "#GP2INFO" + std::string(600, 'a'), TrackFileKind::InfoHeader, kPrevious},
      {"bars only after the block", "#GP2INFO" + std::string(512, 'a') + "|||||||||||",
       TrackFileKind::InfoHeader, kPrevious},
      {"marker only", "#GP2INFO", TrackFileKind::InfoHeader, kPrevious},
      {"seven bytes of the marker", "#GP2INF", TrackFileKind::Unknown, kPrevious},
  });
}

// The reader's table, written out here on purpose: the expected values must
// not come from the code under test.
struct GameCircuitRow {
  // The whole file's length is the key to the row, so no two rows may share one.
  std::uint64_t length;
  const char* name;
  const char* country;
  const char* laps;
};

const GameCircuitRow kGameCircuits[] = {
    {32406, "Interlagos", "Brazil", "71"},
    {32506, "TI Circuit Aida", "Pacific", "83"},
    {37678, "Imola", "San Marino", "61"},
    {58290, "Monte-Carlo", "Monaco", "78"},
    {34061, "Barcelona", "Spain", "65"},
    {34392, "Gilles Villeneuve", "Canada", "69"},
    {31767, "Magny Cours", "France", "72"},
    {38617, "Silverstone", "Great Britain", "60"},
    {31876, "Hockenheim", "Germany", "45"},
    {34956, "Hungaroring", "Hungary", "77"},
    {45598, "Spa-Francorchamps", "Belgium", "44"},
    {41038, "Monza", "Italy", "53"},
    {37263, "Estoril", "Portugal", "71"},
    {33059, "Jerez", "Europe", "69"},
    {35730, "Suzuka", "Japan", "53"},
    {44586, "Adelaide", "Australia", "81"},
};

const std::string kGameMark = "\xCF\xCF\xCF";

TEST(ReadTrackBytesTest, KnowsEveryGameCircuitByItsLength) {
  for (const GameCircuitRow& row : kGameCircuits) {
    SCOPED_TRACE(row.name);
    TrackInfo info = kPrevious;
    // The head is 520 bytes for every row, 3 of the mark and 517 zeros, so the length passed
    // beside it is all that tells the circuits apart.
    EXPECT_EQ(ReadTrackBytes(kGameMark + std::string(517, '\0'), row.length, info, NoDictionary()),
              TrackFileKind::GameCircuit);
    const TrackInfo expected{row.name,
                             row.country,
                             "Microprose",
                             "Microprose",
                             "1994",
                             "Formula 1",
                             std::string("Grand Prix of ") + row.country,
                             row.laps};
    EXPECT_EQ(info, expected);
  }
}

// French has its own Event and Description; the other editions, and a number that names none,
// share the English texts.
TEST(ReadTrackBytesTest, GameCircuitTextsFollowTheEdition) {
  struct Case {
    Edition edition;
    std::string head;
    std::uint64_t length;
    TrackInfo expected;
  };
  // This circuit, found by the length 40812, has its own Editor, Author and Year in place of the
  // values shared by the rows of kGameCircuits.
  const TrackInfo paulRicard{"Paul Ricard", "France",    "Instant Access",       "Instant Access",
                             "1981",        "Formula 1", "Grand Prix of France", "81"};
  TrackInfo paulRicardFrench = paulRicard;
  paulRicardFrench.Event = "Formule 1";
  paulRicardFrench.Description = "Grand Prix de France";
  const TrackInfo unknown{"Unknown",
                          "Unknown",
                          "Microprose",
                          "Microprose",
                          "????",
                          "Formula 1",
                          "Grand Prix of Unknown",
                          "80"};
  TrackInfo unknownFrench = unknown;
  unknownFrench.Event = "Formule 1";
  // The French form shortens before a vowel: "de France" above, but "d'Unknown" here.
  unknownFrench.Description = "Grand Prix d'Unknown";
  TrackInfo interlagos{"Interlagos", "Brazil",    "Microprose",           "Microprose",
                       "1994",       "Formula 1", "Grand Prix of Brazil", "71"};

  const Case cases[] = {
      {Edition::English, kGameMark, 40812, paulRicard},
      {Edition::French, kGameMark, 40812, paulRicardFrench},
      {Edition::Dutch, kGameMark, 40812, paulRicard},
      {Edition::Italian, kGameMark, 40812, paulRicard},
      {Edition::Spanish, kGameMark, 40812, paulRicard},
      {static_cast<Edition>(9), kGameMark, 40812, paulRicard},
      {Edition::English, kGameMark + "rest", 99999, unknown},
      {Edition::French, kGameMark, 0, unknownFrench},
      // Lower-case letters of the mark, and files of 3 to 7 bytes.
      {Edition::English, "\xEF\xCF\xEF", 32406, interlagos},
      {Edition::English, kGameMark, 3, unknown},
      {Edition::English, kGameMark + "#GP2", 7, unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EditionName(c.edition) + " " + std::to_string(c.length));
    TrackInfo info = kPrevious;
    EXPECT_EQ(ReadTrackBytes(c.head, c.length, info, NoDictionary(c.edition)),
              TrackFileKind::GameCircuit);
    EXPECT_EQ(info, c.expected);
  }
}

// Both marks must stand complete at the very start: one space ahead of the marker, or a third byte
// of CE in place of CF, makes the file Unknown and leaves the record untouched.
TEST(ReadTrackBytesTest, FilesOfNeitherKindChangeNothing) {
  CheckReads({
      {"empty file", "", TrackFileKind::Unknown, kPrevious},
      {"two bytes of the mark", "\xCF\xCF", TrackFileKind::Unknown, kPrevious},
      {"mark with a wrong byte", "\xCF\xCF\xCE" + std::string(600, '\xCF'), TrackFileKind::Unknown,
       kPrevious},
      {"marker not at the start", " #GP2INFO" + InfoHeader(kMonza), TrackFileKind::Unknown,
       kPrevious},
      {"other data", std::string("MZ\x90\0\x03", 5), TrackFileKind::Unknown, kPrevious},
  });
}

class TrackDictionaryTest : public ::testing::Test {
 protected:
  // The returned Language carries the dictionary's path, so the file is written before any reading
  // uses it.
  Language WriteDictionary(Edition edition, const std::string& text) {
    folder_.Write(kDictionaryFileName, text);
    return Language{edition, DictionaryPathIn(folder_.path())};
  }

  TempFolder folder_;
};

// A name is looked up in [All_Languages] first and the result in the edition's own section, so in
// English Japan becomes Nippon and then Land of the Rising Sun. The description is built last,
// from the translated country: in French, Brazil's new name is the key in [French_Adj], whose
// first form "du" gives "Grand Prix du" and that name.
TEST_F(TrackDictionaryTest, NamesGoThroughTheDictionaryBeforeTheEditionTexts) {
  const std::string dictionary =
      "[All_Languages]\r\nMonza=Autodromo Nazionale\r\nJapan=Nippon\r\n"
      "[French]\r\nBrazil=Br\x82sil\r\nItaly=Italie\r\n"
      "[French_Adj]\r\nBr\x82sil=du, au, le\r\n"
      "[English]\r\nNippon=Land of the Rising Sun\r\n";
  struct Case {
    std::string what;
    Edition edition;
    std::string bytes;
    std::uint64_t length;
    TrackInfo expected;
  };
  TrackInfo monzaFrench = InfoOf(kMonza);
  monzaFrench.Name = "Autodromo Nazionale";
  monzaFrench.Country = "Italie";
  // The header case passes 0 as the length, which has no bearing on a file that starts with the
  // marker.
  const Case cases[] = {
      {"header keeps its own event", Edition::French, InfoHeader(kMonza), 0, monzaFrench},
      {"French form of the translated country",
       Edition::French,
       kGameMark,
       32406,
       {"Interlagos", "Br\x82sil", "Microprose", "Microprose", "1994", "Formule 1",
        "Grand Prix du Br\x82sil", "71"}},
      {"English description of the chained country",
       Edition::English,
       kGameMark,
       35730,
       {"Suzuka", "Land of the Rising Sun", "Microprose", "Microprose", "1994", "Formula 1",
        "Grand Prix of Land of the Rising Sun", "53"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackInfo info = kPrevious;
    ReadTrackBytes(c.bytes, c.length, info, WriteDictionary(c.edition, dictionary));
    EXPECT_EQ(info, c.expected);
  }
}

TEST_F(TrackDictionaryTest, BrokenHeaderStillTranslates) {
  const Language language = WriteDictionary(Edition::English, "[English]\r\nMonza=Monza Park\r\n");
  const std::string full = InfoHeader(kMonza);
  TrackInfo info = kPrevious;
  // The cut leaves "It" without a bar, so Name is the one value read; it must still be translated
  // although the header is incomplete.
  ReadTrackBytes(full.substr(0, full.find("Italy") + 2), 0, info, language);
  EXPECT_EQ(info.Name, "Monza Park");
  EXPECT_EQ(info.Country, kPrevious.Country);
}

TEST(LapsNumberTest, ReadsTheLeadingDecimalNumber) {
  struct Case {
    std::string laps;
    std::uint32_t expected;
  };
  // Leading spaces are skipped, but a tab or a sign is not, so "\t5" and "+5" give 0. Digits are
  // read up to the first other character, which makes "7 2" 7 and "4.9" 4. A number too large for
  // 32 bits stops at 4294967295 instead of wrapping round.
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"000", 0},
      {"53", 53},
      {"  72", 72},
      {"7 2", 7},
      {"12abc", 12},
      {"\t5", 0},
      {"-5", 0},
      {"+5", 0},
      {"4.9", 4},
      {"255", 255},
      {"300", 300},
      {"4294967295", 4294967295u},
      {"99999999999999999999", 4294967295u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.laps + "'");
    EXPECT_EQ(LapsNumber(c.laps), c.expected);
  }
}

}  // namespace
}  // namespace pitboard
