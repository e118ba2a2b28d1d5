/*
 * Encodes lists of entries to a string and decodes them again: a whole journal has to give back
 * equal entries, and one that is cut, altered, extended, in the kept-season format or out of range
 * has to give none. The refusals are asked of DecodeJournal, since EncodeJournal turns even the
 * forged entries into a string. The last test fixes the names of the journal, the lock and a new
 * track file.
 */
#include "game/rollback_journal.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_folder.h"
#include "game/installation_limits.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

// A journal holds gp2.exe's places as they were, and of the files only
// whether they were there: they are kept by a rename.
JournalEntries EveryKind() {
  // The two tables differ in fill and offset, so a decoder that mixed them up would fail the
  // comparison. 16 is the highest number a track entry may carry.
  return {{JournalEntry::Kind::kExeBytes, 0, 0x123456, std::string(kLapTableSize, '\x50')},
          {JournalEntry::Kind::kExeBytes, 0, 0x200000, std::string(kNameTableSize, 'n')},
          {JournalEntry::Kind::kTrackFile, 1, 0, ""},
          {JournalEntry::Kind::kNoTrackFile, 16, 0, ""},
          {JournalEntry::Kind::kKeptFile, 2, 0, ""},
          {JournalEntry::Kind::kNoKeptFile, 1, 0, ""}};
}

TEST(RollbackJournalTest, AWholeJournalGivesBackItsEntries) {
  const std::optional<JournalEntries> decoded = DecodeJournal(EncodeJournal(EveryKind()));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, EveryKind());
  EXPECT_LE(EncodeJournal(EveryKind()).size(), kMaxJournalBytes);
}

TEST(RollbackJournalTest, AKeptSeasonAndAJournalAreNeverTakenForEachOther) {
  // The season carries the bytes of track file 1, where a journal's entry of that kind has to be
  // empty.
  const JournalEntries season = {
      {JournalEntry::Kind::kExeBytes, 0, 0x123456, std::string(kLapTableSize, '\x50')},
      {JournalEntry::Kind::kTrackFile, 1, 0, "old circuit"},
      {JournalEntry::Kind::kNoTrackFile, 2, 0, ""}};
  EXPECT_EQ(DecodeKeptSeason(EncodeKeptSeason(season)), season);
  EXPECT_FALSE(DecodeJournal(EncodeKeptSeason(season)).has_value());
  EXPECT_FALSE(DecodeKeptSeason(EncodeJournal(EveryKind())).has_value());
}

TEST(RollbackJournalTest, AJournalCutOffOrDamagedAnywhereIsNoJournal) {
  const std::string whole = EncodeJournal(EveryKind());
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_FALSE(DecodeJournal(whole.substr(0, length)).has_value()) << "cut at " << length;
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string damaged = whole;
    // Flipping the lowest bit changes a byte whatever its value, so the decoder has to notice a
    // change at each position.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    EXPECT_FALSE(DecodeJournal(damaged).has_value()) << "damaged at " << at;
  }
  EXPECT_FALSE(DecodeJournal(whole + "x").has_value());
}

TEST(RollbackJournalTest, AJournalNamingPlacesNoInstallationChangesIsRefused) {
  // Track numbers run from 1 to 16, so 0 and 17 lie just outside. The pair of entries is refused
  // because it calls track file 4 both present and absent.
  const JournalEntries forged[] = {
      {{JournalEntry::Kind::kTrackFile, 0, 0, ""}},
      {{JournalEntry::Kind::kTrackFile, 17, 0, ""}},
      {{JournalEntry::Kind::kExeBytes, 3, 0, std::string(kLapTableSize, 'x')}},
      {{JournalEntry::Kind::kExeBytes, 0, 0, ""}},
      {{JournalEntry::Kind::kExeBytes, 0, 0, std::string(kLapTableSize + 1, 'x')}},
      {{JournalEntry::Kind::kTrackFile, 4, 0, "bytes of a file, which the journal never holds"}},
      {{JournalEntry::Kind::kTrackFile, 4, 0, ""}, {JournalEntry::Kind::kNoTrackFile, 4, 0, ""}},
      {{JournalEntry::Kind::kNoTrackFile, 4, 0, "bytes of a file that was not there"}},
      {{JournalEntry::Kind::kKeptFile, 3, 0, ""}},
      {{JournalEntry::Kind::kNoKeptFile, 1, 0, "x"}},
      {{static_cast<JournalEntry::Kind>(5), 1, 0, "x"}},
  };
  for (const JournalEntries& entries : forged)
    EXPECT_FALSE(DecodeJournal(EncodeJournal(entries)).has_value());
}

TEST(RollbackJournalTest, ItsFilesLieInTheGameFolderAndBesideTheTrackFiles) {
  const std::string sep(1, platform::kDirSep);
  EXPECT_EQ(JournalPathIn("GP2"), "GP2" + sep + "pitboard.journal");
  EXPECT_EQ(LockPathIn("GP2"), "GP2" + sep + "pitboard.lock");
  EXPECT_EQ(NewTrackFilePath("GP2", 7), F1CT("GP2", 7) + ".pitboard-new");
}

}  // namespace
}  // namespace pitboard
