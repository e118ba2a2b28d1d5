/*
 * Checks the reading of whole track files against a circuit small enough to work out by hand.
 * SquareParts holds the parts of a good file; a test swaps one part or patches the built bytes,
 * and ReadTrackData then gives a verdict, a reason and, for a good file, the shape of the lap. The
 * broken files keep a right checksum where another refusal is wanted, so that it does not hide the
 * fault under test. The checksum itself is tested on fixed vectors, alone and for many files at
 * once.
 */
#include "tracks/track_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tracks/track_bytes.h"
#include "tracks/track_checksum.h"
#include "tracks/track_file_builder.h"
#include "tracks/track_offsets.h"

namespace pitboard {
namespace {

// The first sum adds the bytes up: 1 + 2 + 3 = 6. The second fits a 16-bit word turned left by
// three bits before each byte is added: 1, then 8 + 2 = 10, then 80 + 3 = 83, or 0x53. Six 0xFF
// bytes are enough for bits to leave the top and come back at the bottom, which the short vector
// cannot show.
TEST(TrackChecksumTest, FollowsTheDocumentedVectors) {
  EXPECT_EQ(ComputeTrackChecksum("\x01\x02\x03"), (TrackChecksum{0x0006, 0x0053}));
  EXPECT_EQ(ComputeTrackChecksum(std::string(6, '\xFF')), (TrackChecksum{0x05FA, 0xB748}));
  EXPECT_EQ(ComputeTrackChecksum(""), (TrackChecksum{0, 0}));
}

// A square of four 50-unit straights and four right angles (curvature
// 1024 over 16 units), with a pit lane that leaves at the last straight.
// A section of length 0 first: it neither ends the list nor turns.
SectionListBytes SquareLap() {
  SectionListBytes lap;
  lap.Section(0, 3000);
  for (int side = 0; side < 4; ++side) {
    // The command stands before the fourth straight, so the pit lane starts where the third corner
    // ends.
    if (side == 3) lap.Command(0x86, 0);
    lap.Section(50, 0).Section(16, 1024);
  }
  return lap;
}

// A list whose end mark is missing.
std::string Unended(const SectionListBytes& list) {
  // The end mark is the last two bytes. Without it a list can be put inside another through Raw,
  // whose own Bytes() then ends the whole, or serve as a list that never ends.
  const std::string bytes = list.Bytes();
  return bytes.substr(0, bytes.size() - 2);
}

std::string PitLane() { return SectionListBytes().Section(40, 0).Section(0, 0).Bytes(); }

// Gives a fresh copy at each call, so a test may change any part without touching the others'
// files.
TrackFileParts SquareParts() {
  TrackFileParts parts;
  parts.start = "#GP2INFO|Name|Square|#";
  parts.trackSections = SquareLap().Bytes();
  parts.pitLaneSections = PitLane();
  return parts;
}

std::string Square() { return BuildTrackFile(SquareParts()); }

TEST(TrackDataTest, ReadsATinyClosedCircuit) {
  const TrackData data = ReadTrackData(Square());
  EXPECT_EQ(data.verdict, TrackVerdict::Accepted) << data.reason;
  EXPECT_EQ(TrackVerdictText(data), "");
  EXPECT_EQ(data.sectionCount, 9u);
  EXPECT_EQ(data.pitLaneSectionCount, 2u);
  // Four sides of 50 + 16 units make 264, or 1287.4752 metres at 4.8768 metres a unit. The section
  // of length 0 counts among the nine but adds nothing here.
  EXPECT_EQ(data.lapUnits, 4u * 66u);
  EXPECT_NEAR(data.lapMetres, 264 * 4.8768, 1e-9);
  // Curvature adds up over length: four corners of 16 units at 1024 make 65536, one whole turn.
  EXPECT_NEAR(data.track.turning, 1.0, 1e-12);
  EXPECT_LT(data.closureGap, 1e-6);
  EXPECT_TRUE(LapCloses(data));

  // Right turns go clockwise as drawn (y to the south): the second side
  // runs south, so the circuit lies at y > 0.
  const double radius = 65536 / (2 * std::numbers::pi * 1024) * 4.8768;
  const MapPoint afterFirstCorner = data.track.points[17];
  EXPECT_NEAR(afterFirstCorner.x, 50 * 4.8768 + radius, 1e-6);
  EXPECT_NEAR(afterFirstCorner.y, radius, 1e-6);

  // The pit lane leaves at the start of the fourth side, heading north.
  ASSERT_TRUE(data.pitLane.has_value());
  // In units, with a radius r of about 10.19, the lap runs from (0, 0) to (50 + r, r), (50 + r, 50
  // + r), (50, 50 + 2r), (0, 50 + 2r) and so to (-r, 50 + r), where the fourth side begins.
  const MapPoint leaves = data.pitLane->points.front();
  EXPECT_NEAR(leaves.x, -radius, 1e-6);
  EXPECT_NEAR(leaves.y, 50 * 4.8768 + radius, 1e-6);
  EXPECT_NEAR(data.pitLane->points.back().y, leaves.y - 40 * 4.8768, 1e-6);
}

TEST(TrackDataTest, TakesTheLongerHeaders) {
  struct HeaderCase {
    const char* what;
    std::string header;
  };
  // The length of 4 is needed because the bytes hold zeros; a string made from the bare literal
  // would stop after 0x05.
  std::string extra = TrackHeaderBytes(0, 4) + std::string("\x05\x00\x07\x00", 4);
  const HeaderCase cases[] = {
      {"three-coloured kerbs", TrackHeaderBytes(0, 4)},
      {"two unannounced values", extra},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    TrackFileParts parts = SquareParts();
    parts.trackHeader = c.header;
    // Commands come first, as in the game's files: they tell where the
    // header ends.
    parts.trackSections =
        SectionListBytes().Command(0x80, 1, {2}).Raw(Unended(SquareLap())).Bytes();
    const TrackData data = ReadTrackData(BuildTrackFile(parts));
    EXPECT_EQ(data.verdict, TrackVerdict::Accepted) << data.reason;
    EXPECT_EQ(data.sectionCount, 9u);
  }
}

TEST(TrackDataTest, CommandC5TakesOneMoreValueWhenTheHeaderSaysSo) {
  const std::vector<std::uint16_t> six(6, 0);
  const std::vector<std::uint16_t> seven(7, 0);
  // The flag and the number of values change together. A reader that took the wrong number would
  // go on one value out of step, so the nine sections show that it found the list again.
  for (const bool longC5 : {false, true}) {
    SCOPED_TRACE(longC5);
    TrackFileParts parts = SquareParts();
    parts.trackHeader = TrackHeaderBytes(0, 3, longC5 ? 0x02 : 0x00);
    parts.trackSections =
        SectionListBytes().Command(0xC5, 0, longC5 ? seven : six).Raw(Unended(SquareLap())).Bytes();
    const TrackData data = ReadTrackData(BuildTrackFile(parts));
    EXPECT_EQ(data.verdict, TrackVerdict::Accepted) << data.reason;
    EXPECT_EQ(data.sectionCount, 9u);
  }
}

struct BrokenCase {
  const char* what;
  std::string file;
  TrackVerdict verdict;
  const char* reasonPart;
};

// Puts the checksum again after the patch, so that the changed offset and not a stale sum decides
// the verdict.
std::string WithUint32(std::string file, std::size_t at, std::uint32_t value) {
  PutUint32(file, at, value);
  PutTrackChecksum(file);
  return file;
}

std::string WithTrackSections(const std::string& sections) {
  TrackFileParts parts = SquareParts();
  parts.trackSections = sections;
  return BuildTrackFile(parts);
}

TEST(TrackDataTest, TellsWhyAFileWouldBeRefused) {
  std::string wrongSum = Square();
  // One bit is flipped and the sum is left as it was, so the checksum alone is at fault.
  wrongSum[200] ^= 0x01;  // inside the #GP2INFO block
  const std::string square = Square();
  // This is the offset at which the checksum lies, not the sum; a case below moves it 100 bytes
  // on.
  const std::uint32_t checksum = Uint32At(square, kTrackOffsetsTable + 8);
  // Each reason need only contain the given words. In the raw bytes of the cut command the code
  // comes second, so "\x00\xB8" is read as command 0xB8.
  const BrokenCase cases[] = {
      {"a wrong checksum", wrongSum, TrackVerdict::WrongChecksum, "its checksum is wrong"},
      {"an empty file", "", TrackVerdict::NotATrack, "too short"},
      {"a table of 0xFF bytes", std::string(kTrackOffsetsBase + 4, '\xFF'), TrackVerdict::NotATrack,
       "does not point at a checksum"},
      {"a checksum offset past the end", WithUint32(square, kTrackOffsetsTable + 8, checksum + 100),
       TrackVerdict::NotATrack, "does not point at a checksum"},
      {"a pit lane offset past the end", WithUint32(square, kTrackOffsetsTable + 0x18, 0xFFFFFFF0u),
       TrackVerdict::BadStructure, "the pit lane does not lie before the checksum"},
      {"the track before the objects", WithUint32(square, kTrackOffsetsTable + 0x10, 0),
       TrackVerdict::BadStructure, "the track data does not follow the objects"},
      {"a command that runs off the end",
       WithTrackSections(SectionListBytes().Section(50, 0).Raw(std::string("\x00\xB8", 2)).Bytes()),
       TrackVerdict::BadStructure, "command 0xB8 runs past the end"},
      {"an unknown command code",
       WithTrackSections(SectionListBytes().Section(50, 0).Command(0xAD, 0).Bytes()),
       TrackVerdict::BadStructure, "unknown command 0xAD"},
      {"a list without its end", WithTrackSections(Unended(SectionListBytes().Section(50, 0))),
       TrackVerdict::BadStructure, "track sections"},
      {"no sections at all", WithTrackSections(SectionListBytes().Command(0x86, 0).Bytes()),
       TrackVerdict::BadStructure, "no sections"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TrackData data = ReadTrackData(c.file);
    EXPECT_EQ(data.verdict, c.verdict);
    EXPECT_NE(data.reason.find(c.reasonPart), std::string::npos) << data.reason;
    const std::string text = TrackVerdictText(data);
    // With a start of 0, rfind looks at the beginning only, so this tests a prefix. A file that is
    // no track opens with other words than a track that is refused.
    EXPECT_EQ(text.rfind(c.verdict == TrackVerdict::NotATrack ? "not a GP2 track file: "
                                                              : "GP2 will not load this file: ",
                         0),
              0u)
        << text;
  }
}

}  // namespace
}  // namespace pitboard

namespace pitboard {
namespace {

// Side by side, each file gets the sums it gets alone, whatever the lengths
// and however many files there are.
TEST(TrackChecksumTest, SumsOfManyFilesAreTheSumsOfEach) {
  std::vector<std::string> files;
  for (std::size_t n = 0; n < 19; ++n) {
    // The lengths run from 0 to 8793 and start again low, at 770 for the eleventh file, so long
    // and short files stand side by side.
    std::string bytes((n * 977) % 9000, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(k * 31 + n * 7);
    files.push_back(bytes);
  }
  // A file with a known sum ties the joint result to fixed numbers, not just to the function for
  // one file. It must be replaced before the views are made, since they point into these strings.
  files[3] = std::string(6, '\xFF');
  const std::vector<std::string_view> views(files.begin(), files.end());
  const std::vector<TrackChecksum> sums = ComputeTrackChecksums(views);
  ASSERT_EQ(sums.size(), files.size());
  for (std::size_t n = 0; n < files.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(sums[n], ComputeTrackChecksum(files[n]));
  }
  EXPECT_EQ(sums[3], (TrackChecksum{0x05FA, 0xB748}));
}

}  // namespace
}  // namespace pitboard
