/*
 * Checks how track lists are encoded, saved and opened. The format tests work on bytes in memory:
 * a two-byte count, then a two-byte length and the path for each entry, low byte first. The
 * fixture's tests go through real files in a temporary folder, and opening a list there also fills
 * the shared info member. Where a save must fail, a faulty file system takes the place of the
 * local one, and the list's old bytes must survive.
 */
#include "files/track_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/circuit_files.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/row_texts.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace pitboard {
namespace {

using testing::EntryNamesIn;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::TextsOf;

// Each test gets a fixture of its own, so info starts out empty. temp is declared first because
// language takes its path from it.
class TrackListTest : public ::testing::Test {
 protected:
  // Returns the full path of the new file, ready to go into a list. Only the texts that a row
  // shows vary.
  std::string Circuit(const std::string& file, const std::string& name, const std::string& country,
                      const std::string& year) {
    return temp.Write(file, testing::HeaderCircuitFile({name, country, "Editor", "Author", year,
                                                        "Event", "Description", "60"}));
  }

  // Passes the shared info on, which the opening fills from the circuits it reads; a second call
  // in one test starts from what the first left there.
  OpenedTrackList Open(const std::string& path) {
    return OpenTrackSet(path, info, language, *files);
  }

  TempFolder temp;
  std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  Language language{Edition::English, temp.Join("language.dic")};
  TrackInfo info;
};

TEST(TrackListFormat, SingleEntryIsTheTwelveBytesOfTheFormat) {
  // The count 1 and the length 8 take two bytes each and the path eight: 2 + 2 + 8 = 12. The
  // explicit size is needed because the string would otherwise end at the first zero byte.
  const std::string bytes(
      "\x01\x00\x08\x00"
      "C:\\A.DAT",
      12);
  // Both directions are compared with the same literal bytes, so an error shared by the encoder
  // and the decoder cannot cancel itself out.
  EXPECT_EQ(EncodeTrackList({"C:\\A.DAT"}), bytes);
  EXPECT_EQ(DecodeTrackList(bytes), std::vector<std::string>{"C:\\A.DAT"});
}

// A list written by hand: the count 1, the length 8 and C:\A.DAT.
TEST_F(TrackListTest, TheHandWrittenSingleEntryListOpens) {
  const std::string list = testing::TestDataPath("single_entry.trk");
  EXPECT_EQ(EncodeTrackList({"C:\\A.DAT"}), ReadFileBytes(list));
  const OpenedTrackList opened = Open(list);
  ASSERT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(PathsOf(opened.rows), std::vector<std::string>{"C:\\A.DAT"});
  ASSERT_EQ(opened.rows.size(), 1u);
  // The test creates no such circuit, so the entry is kept but marked missing.
  EXPECT_TRUE(opened.rows[0].missing);
}

TEST(TrackListFormat, SixteenEntriesTakeTwoBytesPlusTwoAndThePathEach) {
  std::vector<std::string> paths;
  std::size_t expectedSize = 2;
  for (int k = 1; k <= kMaxTrackListEntries; ++k) {
    // Lengths above 255 and the longest one use the high byte of the length.
    const std::size_t length = k == 1 ? kMaxTrackListPathBytes : static_cast<std::size_t>(k * 37);
    paths.push_back(std::string(length, static_cast<char>('a' + k)));
    expectedSize += 2 + length;
  }
  const std::string bytes = EncodeTrackList(paths);
  // 2 for the count, 16 * 2 for the lengths, 32767 for the first path and 37 * (2 + ... + 16) =
  // 4995 for the others: 37796 bytes.
  EXPECT_EQ(bytes.size(), expectedSize);
  // 16 and 32767, low byte first. The length is a signed 16-bit number, so 32767 is the longest it
  // can hold.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x10\x00\xff\x7f", 4));
  EXPECT_EQ(DecodeTrackList(bytes), paths);
}

TEST(TrackListFormat, TellsTrackListsAndTrackSetsByTheirLastThreeLetters) {
  struct Case {
    std::string path;
    bool trackList;
    bool trackSet;
  };
  // No dot is needed and the case of the letters does not matter, but a blank at the end counts as
  // a character. Names shorter than three characters must be refused without reading before their
  // start.
  const std::vector<Case> cases = {
      {"season.trk", true, false}, {"SEASON.TRK", true, false},   {"a.Trk", true, false},
      {"trk", true, false},        {"setxtrk", true, false},      {"season.trs", false, true},
      {"SEASON.TRS", false, true}, {"season.dat", false, false},  {"rk", false, false},
      {"", false, false},          {"season.trk ", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsTrackListName(c.path), c.trackList);
    EXPECT_EQ(IsTrackSetName(c.path), c.trackSet);
  }
}

TEST_F(TrackListTest, SavedSetOpensWithItsPathsAndRowsInOrder) {
  const std::vector<std::string> paths = {
      Circuit("a.dat", "Monza", "Italy", "1994"),
      Circuit("b.dat", "S\x82zanne", "France", "1995"),  // code page 437 e-acute
      Circuit("c.dat", "Suzuka", "Japan", "1996"),
  };
  const std::string list = temp.Join("season.trk");
  ASSERT_TRUE(SaveTrackList(list, paths, *files).ok());
  EXPECT_EQ(ReadFileBytes(list), EncodeTrackList(paths));

  const OpenedTrackList opened = Open(list);
  ASSERT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_TRUE(opened.status.ok());
  EXPECT_EQ(PathsOf(opened.rows), paths);
  // The circuit file's code page 437 byte 0x82 must come out as 0xE9, the same letter in code page
  // 1252.
  EXPECT_EQ(TextsOf(opened.rows),
            (std::vector<std::string>{"Monza, Italy, 1994", "S\xe9zanne, France, 1995",
                                      "Suzuka, Japan, 1996"}));
  EXPECT_EQ(info.Name, "Suzuka");  // the last entry read
  EXPECT_EQ(EntryNamesIn(temp.path()),
            (std::set<std::string>{"a.dat", "b.dat", "c.dat", "season.trk"}));
}

TEST_F(TrackListTest, SavingOverALongerListLeavesNoneOfItsBytes) {
  const std::string list = temp.Join("season.trk");
  const std::vector<std::string> longer(16, std::string(200, 'x'));
  ASSERT_TRUE(SaveTrackList(list, longer, *files).ok());
  ASSERT_TRUE(SaveTrackList(list, {"C:\\A.DAT"}, *files).ok());
  // The old list takes 2 + 16 * 202 = 3234 bytes and the new one 12. Opening ignores bytes after
  // the last entry, so only the file's bytes can show a remainder.
  EXPECT_EQ(ReadFileBytes(list), EncodeTrackList({"C:\\A.DAT"}));
  EXPECT_EQ(EntryNamesIn(temp.path()), std::set<std::string>{"season.trk"});
}

TEST_F(TrackListTest, SaveRefusesSetsNoTrackListCanHold) {
  struct Case {
    std::string what;
    std::vector<std::string> paths;
  };
  // Each case is just past a limit: 1 to 16 entries, and 32767 bytes for a path. In the last, one
  // bad path is enough to refuse the whole set.
  const std::vector<Case> cases = {
      {"no circuit", {}},
      {"17 circuits", std::vector<std::string>(17, "C:\\A.DAT")},
      {"a path of 32768 bytes", {"C:\\A.DAT", std::string(kMaxTrackListPathBytes + 1, 'p')}},
  };
  const std::string list = temp.Write("season.trk", EncodeTrackList({"C:\\OLD.DAT"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Status status = SaveTrackList(list, c.paths, *files);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find(list), std::string::npos) << status.error();
    // The encoder signals a set it cannot hold with an empty string, which no valid list encodes
    // to.
    EXPECT_EQ(EncodeTrackList(c.paths), "");
    EXPECT_EQ(ReadFileBytes(list), EncodeTrackList({"C:\\OLD.DAT"}));
    EXPECT_EQ(EntryNamesIn(temp.path()), std::set<std::string>{"season.trk"});
  }
}

TEST_F(TrackListTest, FailedSaveKeepsTheOldListAndLeavesNothingBehind) {
  const std::string old = EncodeTrackList({"C:\\OLD.DAT"});
  const std::string list = temp.Write("season.trk", old);
  const std::vector<std::string> paths = {"C:\\NEW1.DAT", "C:\\NEW2.DAT"};

  int steps = 0;
  {
    // A run without failures counts the changes a save makes, so that the loop below can fail each
    // in turn; the old list is then put back.
    testing::FaultyFileSystem counting;
    ASSERT_TRUE(SaveTrackList(list, paths, counting).ok());
    steps = counting.changes();
    temp.Write("season.trk", old);
  }
  // With no steps the loop would check nothing and the test would pass.
  ASSERT_GT(steps, 0);
  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE("step " + std::to_string(failing) + " fails");
    testing::FaultyFileSystem faulty;
    faulty.FailChange(failing);
    const Status status = SaveTrackList(list, paths, faulty);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find(list), std::string::npos) << status.error();
    EXPECT_EQ(ReadFileBytes(list), old);
    EXPECT_EQ(EntryNamesIn(temp.path()), std::set<std::string>{"season.trk"});
  }
}

TEST_F(TrackListTest, HalfWrittenNewListIsRemovedAndTheOldOneKept) {
  const std::string old = EncodeTrackList({"C:\\OLD.DAT"});
  const std::string list = temp.Write("season.trk", old);
  testing::FaultyFileSystem halfWriting;
  halfWriting.HalfWriteFiles();
  EXPECT_FALSE(SaveTrackList(list, {"C:\\NEW.DAT"}, halfWriting).ok());
  EXPECT_EQ(ReadFileBytes(list), old);
  EXPECT_EQ(EntryNamesIn(temp.path()), std::set<std::string>{"season.trk"});
}

TEST_F(TrackListTest, AnUnfinishedNewFileThatStaysBehindIsNamed) {
  const std::string old = EncodeTrackList({"C:\\OLD.DAT"});
  const std::string list = temp.Write("season.trk", old);
  testing::FaultyFileSystem failing;
  failing.HalfWriteFiles();
  failing.FailChangesFrom(2);  // the removal of the half-written file fails
  const Status status = SaveTrackList(list, {"C:\\NEW.DAT"}, failing);
  // The message gives the first cause and then the failed removal, with the full name of the
  // leftover so that the user can delete it.
  EXPECT_EQ(status.error(),
            "The track list '" + list +
                "' cannot be saved: No space left on device. The unfinished file '" + list +
                ".new' could not be removed: medium gone.");
  EXPECT_EQ(ReadFileBytes(list), old);
}

TEST_F(TrackListTest, SaveLeavesFilesThatHappenToHaveItsWorkingName) {
  const std::string list = temp.Join("season.trk");
  const std::string other = temp.Write("season.trk.new", "someone else's file");
  // The working name is taken, so the save must manage without it; the other file keeps its bytes
  // and no third file stays.
  ASSERT_TRUE(SaveTrackList(list, {"C:\\A.DAT"}, *files).ok());
  EXPECT_EQ(ReadFileBytes(list), EncodeTrackList({"C:\\A.DAT"}));
  EXPECT_EQ(ReadFileBytes(other), "someone else's file");
  EXPECT_EQ(EntryNamesIn(temp.path()), (std::set<std::string>{"season.trk", "season.trk.new"}));
}

TEST_F(TrackListTest, DamagedListLoadsNothingAndSaysItIsNotATrackList) {
  struct Case {
    std::string what;
    std::string bytes;
  };
  // Read as signed numbers, 0x11 is a count of 17 and 0xFFFF a length of -1; the length 5 is one
  // more than the four bytes left. The literals are split so that a letter such as a is not taken
  // as part of the hex escape before it.
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"half a count", std::string("\x01", 1)},
      {"count above 16", std::string("\x11\x00\x01\x00"
                                     "a",
                                     5)},
      {"negative length", std::string("\x01\x00\xff\xff"
                                      "abc",
                                      7)},
      {"length past the end", std::string("\x01\x00\x05\x00"
                                          "abcd",
                                          8)},
      {"count past the end", std::string("\x02\x00\x01\x00"
                                         "a",
                                         5)},
      {"half a length", std::string("\x02\x00\x01\x00"
                                    "a\x01",
                                    6)},
  };
  const TrackInfo before{"Monza", "Italy", "", "", "1994", "", "", "53"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string list = temp.Write("damaged.trk", c.bytes);
    // Not empty, so that clearing it would show as well as filling it; a damaged list must leave
    // it alone.
    info = before;
    const OpenedTrackList opened = Open(list);
    EXPECT_EQ(opened.outcome, OpenOutcome::Invalid);
    EXPECT_EQ(opened.status.error(), "The file '" + list + "' is not a valid track list !");
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_EQ(info, before);
  }
}

TEST_F(TrackListTest, CountOfZeroOrLessGivesAnEmptyLoadedList) {
  // These are 0, -1 and -32768 as signed 16-bit numbers: no entry is read, whatever follows,
  // unlike a count above 16, which makes the list invalid.
  const std::vector<std::string> counts = {std::string("\x00\x00", 2),
                                           std::string("\xff\xff"
                                                       "junk",
                                                       6),
                                           std::string("\x00\x80", 2)};
  for (const std::string& bytes : counts) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(bytes[1])));
    const OpenedTrackList opened = Open(temp.Write("empty.trk", bytes));
    EXPECT_EQ(opened.outcome, OpenOutcome::Loaded);
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_TRUE(opened.rows.empty());
  }
}

TEST_F(TrackListTest, BytesAfterTheLastEntryAreIgnored) {
  const std::string circuit = Circuit("a.dat", "Monza", "Italy", "1994");
  const OpenedTrackList opened =
      Open(temp.Write("season.trk", EncodeTrackList({circuit}) + "trailing"));
  EXPECT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(PathsOf(opened.rows), std::vector<std::string>{circuit});
}

TEST_F(TrackListTest, ListNamedInCapitalsOpens) {
  const std::string circuit = Circuit("a.dat", "Monza", "Italy", "1994");
  const OpenedTrackList opened = Open(temp.Write("SEASON.TRK", EncodeTrackList({circuit})));
  EXPECT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(TextsOf(opened.rows), std::vector<std::string>{"Monza, Italy, 1994"});
}

TEST_F(TrackListTest, OtherNamesAndMissingFilesReadNothing) {
  const std::string circuit = Circuit("a.dat", "Monza", "Italy", "1994");
  const std::string bytes = EncodeTrackList({circuit});
  struct Case {
    std::string path;
    OpenOutcome outcome;
  };
  // The first two hold valid list bytes, so only their names can be the reason for the refusal.
  const std::vector<Case> cases = {
      {temp.Write("season.trs", bytes), OpenOutcome::NotATrackList},
      {temp.Write("season", bytes), OpenOutcome::NotATrackList},
      {temp.Join("missing.trk"), OpenOutcome::CannotOpen},
      {temp.Join("folder.trk"), OpenOutcome::CannotOpen},
  };
  std::filesystem::create_directory(temp.Join("folder.trk"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const OpenedTrackList opened = Open(c.path);
    EXPECT_EQ(opened.outcome, c.outcome);
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_EQ(info, TrackInfo{});
    if (c.outcome == OpenOutcome::CannotOpen) {
      EXPECT_NE(opened.status.error().find(c.path), std::string::npos) << opened.status.error();
    }
  }
  EXPECT_FALSE(std::filesystem::exists(temp.Join("missing.trk")));
}

TEST_F(TrackListTest, MissingCircuitKeepsItsSlotAndShowsMissingFile) {
  const std::string monza = Circuit("monza.dat", "Monza", "Italy", "1994");
  const std::string gone = temp.Join("deleted.dat");
  // The repeated paths show that duplicates keep their own slots and that a missing circuit does
  // not stop the reading of those after it.
  const std::vector<std::string> paths = {monza, gone, monza, gone};
  const OpenedTrackList opened = Open(temp.Write("season.trk", EncodeTrackList(paths)));
  ASSERT_EQ(opened.outcome, OpenOutcome::Loaded);
  EXPECT_EQ(PathsOf(opened.rows), paths);
  EXPECT_EQ(TextsOf(opened.rows),
            (std::vector<std::string>{"Monza, Italy, 1994", "Missing File, , ",
                                      "Monza, Italy, 1994", "Missing File, , "}));
  // The missing circuit leaves the reading of the one before it in place.
  EXPECT_EQ(info.Name, "Monza");
  EXPECT_EQ(info.Country, "Italy");
}

}  // namespace
}  // namespace pitboard
