/*
 * Checks how ReadActualSet turns the track files of a game folder into rows. The tests write files
 * into a temporary folder, read the set through one TrackInfo and compare the rows. That TrackInfo
 * is carried from slot to slot, so what a row shows can depend on the slots before it.
 */
#include "game/installed_set.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_folder.h"
#include "platform/paths.h"
#include "support/circuit_files.h"
#include "support/row_texts.h"
#include "support/season_rows.h"
#include "support/temp_folder.h"
#include "tracks/game_circuits.h"

namespace pitboard {
namespace {

using testing::TempFolder;
using testing::TextsOf;

// Length is all that tells one game circuit file from another here, so a file this long reads as
// Monza in whichever slot it lies.
constexpr std::uint64_t kMonza = kSeason[11].length;

class InstalledSetTest : public ::testing::Test {
 protected:
  InstalledSetTest() {
    language_.dictionaryPath = temp_.Join("no-dictionary.dic");
    files_ = MakeLocalFileSystem();
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(files_->CreateFolder(platform::JoinPath(temp_.path(), "circuits")).ok());
  }

  void InstallGameCircuit(int k, std::uint64_t length) {
    ASSERT_TRUE(files_->WriteFile(F1CT(temp_.path(), k), testing::GameCircuitFile(length)).ok());
  }

  std::vector<std::string> Read() {
    return TextsOf(ReadActualSet(temp_.path(), info_, language_, *files_));
  }

  TempFolder temp_;
  Language language_;
  // Starts empty and holds the last reading after a call.
  TrackInfo info_;
  std::unique_ptr<FileSystem> files_;
};

TEST_F(InstalledSetTest, ListsTheSixteenTrackFilesInOrder) {
  for (int k = 1; k <= kSlotCount; ++k) InstallGameCircuit(k, kSeason[k - 1].length);
  const auto rows = Read();
  const std::vector<std::string>& expected = testing::SeasonRows();
  for (int k = 0; k < kSlotCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rows[k], expected[k]);
  }
  EXPECT_EQ(info_.Name, "Adelaide");
}

TEST_F(InstalledSetTest, AMissingFileKeepsThePreviousCountryAndYear) {
  // Slot 4 holds Monza, so the Italy in row 5 can only have come from the slot before.
  for (int k = 1; k <= kSlotCount; ++k)
    if (k != 5) InstallGameCircuit(k, k == 4 ? kMonza : kSeason[k - 1].length);
  const auto rows = Read();
  EXPECT_EQ(rows[3], "Monza, Italy, 1994");
  EXPECT_EQ(rows[4], "Missing File, Italy, 1994");
  EXPECT_EQ(rows[5], "Gilles Villeneuve, Canada, 1994");
}

TEST_F(InstalledSetTest, MissingFilesBeforeAnyReadingLeaveTheOtherTextsEmpty) {
  InstallGameCircuit(3, kMonza);
  // A folder under a track file's name is no track file either.
  ASSERT_TRUE(files_->CreateFolder(F1CT(temp_.path(), 2)).ok());
  const auto rows = Read();
  EXPECT_EQ(rows[0], "Missing File, , ");
  EXPECT_EQ(rows[1], "Missing File, , ");
  EXPECT_EQ(rows[2], "Monza, Italy, 1994");
  // The texts pass through a whole run of missing slots, here 4 to 16.
  for (int k = 3; k < kSlotCount; ++k) EXPECT_EQ(rows[k], "Missing File, Italy, 1994") << k;
  EXPECT_EQ(info_.Laps, "53");
}

TEST_F(InstalledSetTest, EachRowRecordsItsFileItsKindAndTheReadingAfterIt) {
  InstallGameCircuit(1, kMonza);
  ASSERT_TRUE(files_->WriteFile(F1CT(temp_.path(), 3), "neither kind").ok());
  // Read() would keep only the texts, and this test needs the other fields.
  const std::vector<CircuitRow> rows = ReadActualSet(temp_.path(), info_, language_, *files_);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSlotCount));
  for (int k = 0; k < kSlotCount; ++k) EXPECT_EQ(rows[k].path, F1CT(temp_.path(), k + 1)) << k;

  EXPECT_FALSE(rows[0].missing);
  EXPECT_EQ(rows[0].kind, TrackFileKind::GameCircuit);
  EXPECT_EQ(rows[0].info.Laps, "53");
  EXPECT_TRUE(rows[1].missing);
  EXPECT_EQ(rows[1].info.Name, kMissingFile);
  EXPECT_EQ(rows[1].info.Country, "Italy");  // carried from the row before
  // A file of neither kind changes nothing, so it carries the row before.
  EXPECT_FALSE(rows[2].missing);
  EXPECT_EQ(rows[2].kind, TrackFileKind::Unknown);
  EXPECT_EQ(rows[2].info, rows[1].info);
  // Both texts are "Missing File, Italy, 1994", so only the other fields tell an unrecognised file
  // from an absent one.
  EXPECT_EQ(rows[2].text, rows[1].text);
}

}  // namespace
}  // namespace pitboard
