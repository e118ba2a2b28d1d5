#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/circuit_files.h"
#include "support/faulty_file_system.h"
#include "support/mock_file_system.h"
#include "support/temp_folder.h"
#include "support/test_data.h"
#include "tracks/game_circuits.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

using ::testing::_;
using ::testing::DoAll;
using testing::FaultyFileSystem;
using ::testing::Le;
using testing::MockFileSystem;
using ::testing::Return;
using ::testing::SetArgReferee;
using ::testing::StrictMock;
using testing::TempFolder;

const TrackInfo kPrevious{"Old Name", "Old Country", "Old Editor", "Old Author",
                          "Old Year", "Old Event",   "Old Desc",   "Old Laps"};

const std::string kMonzaHeader =
    "#GP2INFO......Monza|........Italy|........Ed|.......Au|.....1996|......Ev|.....De|.....53|";

class TrackReadTest : public ::testing::Test {
 protected:
  Language NoDictionary() const { return Language{Edition::English, folder_.Join("none.dic")}; }

  TempFolder folder_;
  FaultyFileSystem files_;
};

TEST_F(TrackReadTest, ReadsBothKindsFromDisk) {
  const std::string header = folder_.Write("monza.dat", kMonzaHeader + std::string(5000, '|'));
  const std::string game = folder_.Write("f1ct01.dat", testing::GameCircuitFile(kSeason[0].length));

  TrackInfo info = kPrevious;
  EXPECT_EQ(TrackRead(header, info, NoDictionary(), files_).kind, TrackFileKind::InfoHeader);
  EXPECT_EQ(info, (TrackInfo{"Monza", "Italy", "Ed", "Au", "1996", "Ev", "De", "53"}));

  EXPECT_EQ(TrackRead(game, info, NoDictionary(), files_).kind, TrackFileKind::GameCircuit);
  EXPECT_EQ(info.Name, "Interlagos");
  EXPECT_EQ(info.Laps, "71");
  EXPECT_EQ(files_.changes(), 0);
}

// Files written by hand, read as they are: a circuit whose header is laid
// out as circuit files carry it, with code page 437 letters and data after
// the header, and the first bytes of a game circuit file, made as long as
// Silverstone's.
TEST_F(TrackReadTest, ReadsTheHandWrittenFixtures) {
  const TrackInfo lago{
      "Aut\xA2"
      "dromo do Lago",
      "Brazil",
      "By Hand",
      "R. Tester",
      "1997",
      "Formula 1",
      "Grande Pr\x88mio do Lago",
      "58"};
  TrackInfo info = kPrevious;
  EXPECT_EQ(
      TrackRead(testing::TestDataPath("header_circuit.dat"), info, NoDictionary(), files_).kind,
      TrackFileKind::InfoHeader);
  EXPECT_EQ(info, lago);
  EXPECT_EQ(ListItemText(info),
            "Aut\xF3"
            "dromo do Lago, Brazil, 1997");
  EXPECT_EQ(InformationLabels(info)[6], "Grande Pr\xEAmio do Lago");

  // The tests' own header builder agrees with the hand-written layout.
  const std::string built = testing::HeaderCircuitFile(lago);
  TrackInfo fromBuilt = kPrevious;
  EXPECT_EQ(ReadTrackBytes(built, built.size(), fromBuilt, NoDictionary()),
            TrackFileKind::InfoHeader);
  EXPECT_EQ(fromBuilt, lago);

  const std::string game = folder_.Write(
      "f1ct08.dat", testing::ReadFileBytes(testing::TestDataPath("game_circuit_start.dat")));
  std::filesystem::resize_file(game, 38617);
  EXPECT_EQ(TrackRead(game, info, NoDictionary(), files_).kind, TrackFileKind::GameCircuit);
  EXPECT_EQ(info, (TrackInfo{"Silverstone", "Great Britain", "Microprose", "Microprose", "1994",
                             "Formula 1", "Grand Prix of Great Britain", "60"}));
  EXPECT_EQ(files_.changes(), 0);
}

// Each refusal comes with its reason, and tells a file that is there but
// cannot be read from no file at all.
TEST_F(TrackReadTest, WhatCannotBeReadChangesNothingAndCreatesNothing) {
  const std::string unreadable = folder_.Write("locked.dat", kMonzaHeader);
  files_.FailReadsOf(unreadable);
  const std::string missing = folder_.Join("gone.dat");
  const struct {
    std::string path;
    bool missing;
    std::string reason;
  } cases[] = {
      {missing, true, "No such file or directory"},
      {folder_.path(), true, "Is a directory"},
      {unreadable, false, "injected failure"},
      {"", true, "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TrackInfo info = kPrevious;
    const TrackReading reading = TrackRead(c.path, info, NoDictionary(), files_);
    EXPECT_EQ(reading.kind, TrackFileKind::Unreadable);
    EXPECT_EQ(reading.missing, c.missing);
    EXPECT_EQ(reading.reason, c.reason);
    EXPECT_EQ(info, kPrevious);
  }
  EXPECT_FALSE(files_.IsFile(missing));
  EXPECT_EQ(files_.changes(), 0);
}

TEST_F(TrackReadTest, UnknownFileChangesNothing) {
  const std::string other = folder_.Write("readme.txt", "not a circuit");
  TrackInfo info = kPrevious;
  EXPECT_EQ(TrackRead(other, info, NoDictionary(), files_).kind, TrackFileKind::Unknown);
  EXPECT_EQ(info, kPrevious);
}

// One opening of the file, for no more than the header, is all that goes to
// the file system: any other call fails the strict mock.
TEST(TrackReadFileSystemTest, OpensTheFileOnceForNoMoreThanTheHeader) {
  StrictMock<MockFileSystem> files;
  const FileStart big{true, 1u << 20, kMonzaHeader};
  EXPECT_CALL(files, ReadFileStart("big.dat", Le(kTrackHeaderSize), _))
      .WillOnce(DoAll(SetArgReferee<2>(big), Return(Status::Ok())));

  TrackInfo info = kPrevious;
  EXPECT_EQ(TrackRead("big.dat", info, Language{Edition::English, "none.dic"}, files).kind,
            TrackFileKind::InfoHeader);
  EXPECT_EQ(info.Name, "Monza");
}

}  // namespace
}  // namespace pitboard
