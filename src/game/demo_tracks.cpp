#include "game/demo_tracks.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tracks/centre_line.h"
#include "tracks/section_walk.h"
#include "tracks/track_file_builder.h"

namespace pitboard {
namespace {

// A quarter of a circle, in the 65536 parts of one.
constexpr int kRightAngle = 16384;
constexpr std::uint8_t kLongestPiece = 200;
constexpr std::uint8_t kPitLaneLeaves = 0x86;
constexpr std::uint8_t kPitLaneJoins = 0x87;

// The pit lane: it bends off to the right, runs beside the start line and
// bends back, each bend 10 units of curvature 600 (about 33 degrees).
constexpr std::uint8_t kPitBend = 10;
constexpr std::int16_t kPitCurvature = 600;
constexpr std::uint8_t kPitStraight = 40;
// The straight before the start line, where the pit lane leaves.
constexpr std::uint8_t kFinalStraight = 60;

struct Piece {
  std::uint32_t length;  // units; straights longer than a section are split
  std::int16_t curvature;
  bool pitLaneLeaves = false;
  bool pitLaneJoins = false;
};

void Straight(std::vector<Piece>& lap, std::uint32_t length) {
  if (length > 0) lap.push_back({length, 0});
}

// A turn of angle (in 65536ths, > 0 right) over length units.
void Turn(std::vector<Piece>& lap, int angle, std::uint8_t length) {
  lap.push_back({length, static_cast<std::int16_t>(angle / length)});
}

// A bump of depth units off the straight line, which comes back onto it:
// a turn of 45 degrees, a straight, a turn of 90 the other way, a straight
// and 45 again. outward: to the left of the direction of travel.
void Bump(std::vector<Piece>& lap, std::uint32_t depth, bool outward, std::uint8_t bend) {
  const int sign = outward ? -1 : 1;
  Turn(lap, sign * kRightAngle / 2, bend);
  Straight(lap, depth);
  Turn(lap, -sign * kRightAngle, bend);
  Straight(lap, depth);
  Turn(lap, sign * kRightAngle / 2, bend);
}

std::vector<TrackSection> Sections(const std::vector<Piece>& lap) {
  std::vector<TrackSection> sections;
  for (const Piece& piece : lap) {
    std::uint32_t left = piece.length;
    bool first = true;
    while (left > 0) {
      const std::uint32_t length = left > kLongestPiece ? kLongestPiece : left;
      TrackSection section;
      section.length = static_cast<std::uint8_t>(length);
      section.curvature = piece.curvature;
      section.pitLaneLeaves = first && piece.pitLaneLeaves;
      section.pitLaneJoins = first && piece.pitLaneJoins;
      sections.push_back(section);
      left -= length;
      first = false;
    }
  }
  return sections;
}

// A rounded rectangle run clockwise, its sides and corners, bumps and the
// lengths of its last two sides chosen by shape; the last two sides are
// then set so that the lap ends where it began.
std::vector<Piece> Lap(std::size_t shape) {
  const std::uint32_t east = 220 + 23 * (shape % 7);
  const std::uint32_t south = 90 + 17 * (shape % 5);
  const std::uint8_t corners[4] = {static_cast<std::uint8_t>(16 << (shape % 3)),
                                   static_cast<std::uint8_t>(16 << ((shape + 1) % 3)),
                                   static_cast<std::uint8_t>(16 << ((shape / 3) % 3)), 32};
  const std::uint32_t depth = 8 + 4 * (shape % 4);

  // The pit lane comes back onto the track this far after the start line:
  // its four bends reach about 9.94 units forward each.
  const auto joinsAfter =
      static_cast<std::uint32_t>(std::lround(4 * 9.936 + kPitStraight - kFinalStraight));

  auto build = [&](std::uint32_t west, std::uint32_t north) {
    std::vector<Piece> lap;
    Straight(lap, joinsAfter);
    lap.push_back({east - joinsAfter, 0, false, true});
    if (shape % 2 == 0) Bump(lap, depth, true, 16);
    Straight(lap, 40);
    if (shape % 4 == 1) {
      // A corner cut by a straight between two half turns.
      Turn(lap, kRightAngle / 2, 16);
      Straight(lap, 40 + 10 * (shape % 3));
      Turn(lap, kRightAngle / 2, 16);
    } else {
      Turn(lap, kRightAngle, corners[0]);
    }
    Straight(lap, south);
    if (shape % 3 != 1) Bump(lap, depth / 2 + 4, shape % 4 < 2, 16);
    Straight(lap, 30);
    Turn(lap, kRightAngle, corners[1]);
    if (shape % 3 == 2) {
      // A chicane: the line steps aside and runs on.
      Straight(lap, 20);
      Turn(lap, kRightAngle / 4, 16);
      Straight(lap, 12);
      Turn(lap, -kRightAngle / 4, 16);
    }
    if (shape % 5 > 1) {
      Straight(lap, 30);
      Bump(lap, depth + 6, false, 16);
    }
    Straight(lap, west);
    Turn(lap, kRightAngle, corners[2]);
    if (shape % 4 == 3) {
      // A hairpin out to the left and back.
      Straight(lap, 30);
      Turn(lap, -kRightAngle, 32);
      Straight(lap, 25);
      Turn(lap, kRightAngle * 2, 32);
      Straight(lap, 25);
      Turn(lap, -kRightAngle, 32);
    }
    Straight(lap, north);
    Turn(lap, kRightAngle, corners[3]);
    lap.push_back({kFinalStraight, 0, true, false});
    return lap;
  };

  // Where the lap ends without its last two straights tells their lengths:
  // the one west takes the gap in x, the one north the gap in y.
  const CentreLine open = WalkCentreLine(Sections(build(0, 0)), MapPose());
  const auto west = static_cast<std::uint32_t>(std::lround(open.end.point.x / kMetresPerTrackUnit));
  const auto north =
      static_cast<std::uint32_t>(std::lround(open.end.point.y / kMetresPerTrackUnit));
  return build(west, north);
}

}  // namespace

DemoTrack MakeDemoTrack(std::size_t shape) {
  DemoTrack track;
  SectionListBytes lap;
  lap.Command(0x80, 1, {0});  // before the first section, as in the game's files
  for (const TrackSection& section : Sections(Lap(shape))) {
    if (section.pitLaneLeaves) lap.Command(kPitLaneLeaves, 0);
    if (section.pitLaneJoins) lap.Command(kPitLaneJoins, 0);
    lap.Section(section.length, section.curvature);
    track.lapUnits += section.length;
  }
  track.trackSections = lap.Bytes();
  track.pitLaneSections = SectionListBytes()
                              .Section(kPitBend, kPitCurvature)
                              .Section(kPitBend, -kPitCurvature)
                              .Section(kPitStraight, 0)
                              .Section(kPitBend, -kPitCurvature)
                              .Section(kPitBend, kPitCurvature)
                              .Bytes();
  return track;
}

std::string DemoTrackFile(const std::string& start, std::size_t shape, std::size_t length) {
  const DemoTrack track = MakeDemoTrack(shape);
  TrackFileParts parts;
  parts.start = start;
  parts.trackHeader = TrackHeaderBytes(0);
  parts.trackSections = track.trackSections;
  parts.pitLaneSections = track.pitLaneSections;
  parts.length = length;
  return BuildTrackFile(parts);
}

}  // namespace pitboard
