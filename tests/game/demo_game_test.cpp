/*
 * Builds demo games in a temporary folder with MakeDemoGame and reads them back through the track
 * readers to check what was written. A shared fixture gives each test its own folder, the local
 * file system and a language, and each test makes the game itself before reading from it. The
 * earlier tests check names, info fields, file lengths and lap geometry; the later ones check
 * which target folders are taken or refused, and that a failure injected at any change reaches the
 * returned status.
 */
#include "game/demo_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/game_folder.h"
#include "game/patch_layout.h"
#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"
#include "tracks/info_fields.h"
#include "tracks/track_data.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::ReadFileBytes;
using testing::TempFolder;

class DemoGameTest : public ::testing::Test {
 protected:
  DemoGameTest() { language_.dictionaryPath = temp_.Join("no-dictionary.dic"); }

  std::string Trackset() const { return JoinPath(JoinPath(game_, "circuits"), "trackset"); }

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A wrong kind is
  // therefore reported with its path, and the caller still gets whatever info holds.
  TrackInfo Read(const std::string& path, TrackFileKind expectedKind) const {
    TrackInfo info;
    EXPECT_EQ(TrackRead(path, info, language_, *files_).kind, expectedKind) << path;
    return info;
  }

  // Must stay declared before game_, whose initializer calls temp_.Join; members are initialized
  // in declaration order.
  TempFolder temp_;
  // Only a path at this point: the folder does not exist until a test or MakeDemoGame creates it.
  std::string game_ = temp_.Join("game");
  std::unique_ptr<FileSystem> files_ = MakeLocalFileSystem();
  Language language_;
};

TEST_F(DemoGameTest, MakesAnEnglishGameWithTheSeasonInstalled) {
  ASSERT_TRUE(MakeDemoGame(game_, *files_).ok());

  // The edition is told from the file length alone; 5702937 bytes, for example, means English.
  const auto exeSize = files_->FileLength(GameExePathIn(game_));
  ASSERT_TRUE(exeSize.has_value());
  EXPECT_EQ(EditionFromExeSize(*exeSize), Edition::English);

  const char* const season[16] = {
      "Interlagos",        "TI Circuit Aida", "Imola",       "Monte-Carlo", "Barcelona",
      "Gilles Villeneuve", "Magny Cours",     "Silverstone", "Hockenheim",  "Hungaroring",
      "Spa-Francorchamps", "Monza",           "Estoril",     "Jerez",       "Suzuka",
      "Adelaide"};
  // Slots count from 1 and the array from 0, so slot 16 is compared with season[15], Adelaide.
  for (int slot = 1; slot <= 16; ++slot) {
    SCOPED_TRACE(slot);
    const std::string path = F1CT(game_, slot);
    EXPECT_EQ(ReadFileBytes(path).substr(0, 3), "\xCF\xCF\xCF");
    EXPECT_EQ(Read(path, TrackFileKind::GameCircuit).Name, season[slot - 1]);
  }
}

// Every value must land in its own field: a label of the wrong length would
// shift the values after it by the difference.
TEST_F(DemoGameTest, CustomCircuitsReadBackFieldByField) {
  ASSERT_TRUE(MakeDemoGame(game_, *files_).ok());

  TrackInfo cote;
  // The hex escape ends at 93 because t is not a hex digit, so the name holds the single byte 0x93
  // there.
  cote.Name = "Circuit de la C\x93te";
  cote.Country = "France";
  cote.Editor = "Pitboard Demo";
  cote.Author = "Jean Moreau";
  cote.Year = "1998";
  cote.Event = "Formule 1";
  cote.Description = "Grand Prix de la C\x93te";
  cote.Laps = "70";
  EXPECT_EQ(Read(JoinPath(Trackset(), "cote.dat"), TrackFileKind::InfoHeader), cote);
  EXPECT_EQ(Read(JoinPath(Trackset(), "ostra.dat"), TrackFileKind::InfoHeader).Laps, "80");

  auto allDigits = [](const std::string& text) {
    // Without this an empty field would pass, as the loop would find no character to reject.
    if (text.empty()) return false;
    // Taken as unsigned char because std::isdigit is undefined for negative values, which bytes
    // from 0x80 up can be in a plain char.
    for (unsigned char c : text)
      if (!std::isdigit(c)) return false;
    return true;
  };
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Trackset())) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    EXPECT_EQ(entry.path().extension(), ".dat");
    EXPECT_GT(entry.file_size(), kTrackHeaderSize);  // circuit data after the header
    const TrackInfo info = Read(path, TrackFileKind::InfoHeader);
    EXPECT_EQ(info.Year.size(), 4u);
    EXPECT_TRUE(allDigits(info.Year)) << info.Year;
    EXPECT_TRUE(allDigits(info.Laps)) << info.Laps;
    EXPECT_EQ(info.Editor, "Pitboard Demo");
    EXPECT_FALSE(info.Author.empty());
    EXPECT_FALSE(info.Event.empty());
    EXPECT_FALSE(info.Description.empty());
    names.insert(info.Name);
  }
  // The set drops duplicates, so two circuits sharing a name would lower the count.
  EXPECT_EQ(names.size(), 12u);
}

// Every circuit of the demo is a GP2 track file that the game would load:
// a closed lap with a pit lane, each of its own shape, the game's circuits
// as long as the game's own files.
TEST_F(DemoGameTest, WritesRealTrackFilesOfClosedLapsOfTheirOwnShapes) {
  ASSERT_TRUE(MakeDemoGame(game_, *files_).ok());
  std::vector<std::string> paths;
  for (int slot = 1; slot <= 16; ++slot) paths.push_back(F1CT(game_, slot));
  for (const auto& entry : std::filesystem::directory_iterator(Trackset()))
    paths.push_back(entry.path().string());

  std::set<std::vector<long>> shapes;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::string bytes = ReadFileBytes(path);
    const TrackData data = ReadTrackData(bytes);
    EXPECT_EQ(data.verdict, TrackVerdict::Accepted) << data.reason;
    EXPECT_TRUE(LapCloses(data)) << data.track.turning << " " << data.closureGap;
    EXPECT_NEAR(data.track.turning, 1.0, 1e-9);
    // Has to stop the test on failure, since the optional is dereferenced just below.
    ASSERT_TRUE(data.pitLane.has_value());
    // The pit lane comes back onto the track beside where it left it.
    const MapPoint pitEnd = data.pitLane->points.back();
    const MapPoint leaves = data.pitLane->points.front();
    EXPECT_NEAR(pitEnd.y, leaves.y, 0.5);
    EXPECT_GT(data.lapMetres, 3000);
    const std::vector<InfoField> fields = ReadInfoFields(bytes);
    // A file without this field gives a null pointer and skips the comparison.
    if (const std::string* metres = InfoValue(fields, "LengthMeters")) {
      // The cast drops the fraction, so a lap of 4259.9 metres must be recorded as 4259.
      EXPECT_EQ(*metres, std::to_string(static_cast<long>(data.lapMetres)));
    }
    std::vector<long> shape;
    // A shape is the sequence of x coordinates rounded to whole numbers: 12.4 and 12.6 give 12 and
    // 13, while differences lost in rounding do not count.
    for (const MapPoint& point : data.track.points) shape.push_back(std::lround(point.x));
    shapes.insert(shape);
  }
  for (int slot = 1; slot <= 16; ++slot)
    EXPECT_EQ(std::filesystem::file_size(F1CT(game_, slot)), kSeason[slot - 1].length);
  // Equal sizes mean that no two files, season or trackset, gave the same sequence.
  EXPECT_EQ(shapes.size(), paths.size());
}

TEST_F(DemoGameTest, TakesAnEmptyFolder) {
  ASSERT_TRUE(files_->CreateFolder(game_).ok());
  EXPECT_TRUE(MakeDemoGame(game_, *files_).ok());
  EXPECT_TRUE(files_->IsFile(F1CT(game_, 16)));
}

TEST_F(DemoGameTest, RefusesAFolderWithEntriesAndLeavesItAlone) {
  // Lands inside game_, since both paths are joined to temp_, and so makes the target folder
  // non-empty.
  const std::string kept = temp_.Write("game/gp2.exe", "the player's own");
  const Status status = MakeDemoGame(game_, *files_);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find(game_), std::string::npos) << status.error();
  EXPECT_NE(status.error().find("not empty"), std::string::npos) << status.error();
  EXPECT_EQ(ReadFileBytes(kept), "the player's own");
  // The refusal must come before the first folder is created, not halfway through.
  EXPECT_FALSE(files_->IsFolder(JoinPath(game_, "circuits")));
}

TEST_F(DemoGameTest, RefusesAFileAndAMissingParent) {
  const std::string file = temp_.Write("a-file", "x");
  // The first target exists but is a file; the second has no parent folder to be created in.
  for (const std::string& dir : {file, temp_.Join("no-such-parent/game")}) {
    SCOPED_TRACE(dir);
    const Status status = MakeDemoGame(dir, *files_);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(dir), std::string::npos) << status.error();
  }
  EXPECT_EQ(ReadFileBytes(file), "x");
}

TEST_F(DemoGameTest, EveryFailedStepIsReportedWithItsFile) {
  // With no failure set, this run only counts the changes a whole demo game takes, which gives the
  // loop its range.
  testing::FaultyFileSystem counting;
  ASSERT_TRUE(MakeDemoGame(temp_.Join("counted"), counting).ok());
  // With a count of zero the loop would never run and the test would pass without checking
  // anything.
  ASSERT_GT(counting.changes(), 0);

  for (int step = 1; step <= counting.changes(); ++step) {
    SCOPED_TRACE(step);
    testing::FaultyFileSystem faulty;
    faulty.FailChange(step);
    // Each step needs a folder of its own: a failed run may leave entries behind, and the next run
    // would then be refused as not empty instead of reaching its injected failure.
    const std::string dir = temp_.Join("game" + std::to_string(step));
    const Status status = MakeDemoGame(dir, faulty);
    ASSERT_FALSE(status.ok());
    // Finding the folder's path is enough, as the path of any file beneath it contains it.
    EXPECT_NE(status.error().find(dir), std::string::npos) << status.error();
    EXPECT_NE(status.error().find("injected failure"), std::string::npos) << status.error();
  }
}

}  // namespace
}  // namespace pitboard
