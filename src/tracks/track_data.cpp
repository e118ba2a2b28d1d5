/*
 * Judges whether a track file would load and measures its lap. Read finds the parts by their
 * offsets, compares the checksums, works out where the header ends and walks the sections of the
 * track and of the pit lane. Missing offsets or a broken part end the reading at once, while a
 * wrong checksum is only noted and the walk goes on. Depths beyond Verdict also lay out the centre
 * lines and the gap between the lap's end and its start.
 */
#include "tracks/track_data.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "tracks/section_walk.h"
#include "tracks/track_bytes.h"
#include "tracks/track_offsets.h"

namespace pitboard {
namespace {

constexpr std::size_t kShortHeader = 28;
constexpr std::size_t kLongHeader = 32;
constexpr std::size_t kKerbTypeAt = 18;
constexpr std::uint8_t kThreeColouredKerbs = 4;
constexpr std::size_t kHeaderOptionsAt = 15;
constexpr std::uint8_t kLongC5Option = 0x02;
// Some headers are longer than their kerb type tells, by values that
// nothing announces.
constexpr std::size_t kMaxExtraHeaderValues = 4;

// Looks at the high byte of the word at at. A section (high byte 0) and the end mark (0xFF) both
// count as no command.
bool CommandAt(std::string_view file, std::size_t at, std::size_t limit, bool longC5) {
  if (at > limit || limit - at < 2) return false;
  return CommandArguments(static_cast<std::uint8_t>(file[at + 1]), longC5) != 0;
}

// The length of the track header at start: 28 bytes, 32 with three-coloured
// kerbs, and up to four 16-bit values more (each with a zero high byte) when
// the documented length ends where no command stands but one follows them.
std::size_t HeaderLength(std::string_view file, std::size_t start, std::size_t limit, bool longC5) {
  const std::size_t documented =
      static_cast<std::uint8_t>(file[start + kKerbTypeAt]) == kThreeColouredKerbs ? kLongHeader
                                                                                  : kShortHeader;
  const std::size_t end = start + documented;
  // The documented length wins whenever a command follows it, so extra values are looked for only
  // when that fails.
  if (CommandAt(file, end, limit, longC5)) return documented;
  for (std::size_t extra = 1; extra <= kMaxExtraHeaderValues; ++extra) {
    const std::size_t value = end + 2 * (extra - 1);
    // With a 28-byte header and one extra value, byte 29 must be 0 and byte 31 a command code,
    // which gives a length of 30.
    if (value > limit || limit - value < 2 || file[value + 1] != 0) break;
    if (CommandAt(file, end + 2 * extra, limit, longC5)) return documented + 2 * extra;
  }
  // Nothing fitted, so the documented length stands and the section walk judges the bytes that
  // follow.
  return documented;
}

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

// The reading, with the checksum of the file's bytes when it is known.
TrackData Read(std::string_view file, TrackDataDepth depth, std::optional<TrackChecksum> computed);

}  // namespace

std::string TrackVerdictText(const TrackData& data) {
  switch (data.verdict) {
    case TrackVerdict::Accepted:
      return {};
    case TrackVerdict::NotATrack:
      return "not a GP2 track file: " + data.reason;
    case TrackVerdict::BadStructure:
    case TrackVerdict::WrongChecksum:
      break;
  }
  return "GP2 will not load this file: " + data.reason;
}

// Needs a reading deeper than Verdict: walked is already set at that depth, but Read fills turning
// and closureGap only later.
bool LapCloses(const TrackData& data) {
  if (!data.walked || data.lapMetres <= 0) return false;
  const double circles = std::round(data.track.turning);
  // The turning must be within 0.01 of -1, 0 or 1 circles; 0 admits a lap whose left and right
  // turns cancel, like a figure of eight. The gap may be a hundredth of the lap, so 50 m on a lap
  // of 5000 m.
  return std::abs(circles) <= 1 && std::abs(data.track.turning - circles) < 0.01 &&
         data.closureGap <= data.lapMetres * 0.01;
}

TrackData ReadTrackData(std::string_view file, TrackDataDepth depth) {
  if (depth == TrackDataDepth::None) return {};
  return Read(file, depth, std::nullopt);
}

// computed must be the sums of the file without its last four bytes; sums over other bytes would
// give the verdict WrongChecksum.
TrackData ReadTrackData(std::string_view file, TrackDataDepth depth,
                        const TrackChecksum& computed) {
  if (depth == TrackDataDepth::None) return {};
  return Read(file, depth, computed);
}

namespace {

TrackData Read(std::string_view file, TrackDataDepth depth, std::optional<TrackChecksum> computed) {
  TrackData data;
  const OffsetsReading offsets = ReadTrackOffsets(file);
  // Without offsets no part can be located, so the checksums and the lap are left as they were
  // constructed.
  if (!offsets.offsets) {
    data.verdict = offsets.notATrack ? TrackVerdict::NotATrack : TrackVerdict::BadStructure;
    data.reason = offsets.problem;
    return data;
  }
  const TrackOffsets& at = *offsets.offsets;

  data.storedChecksum = StoredTrackChecksum(file);
  data.computedChecksum =
      computed ? *computed : ComputeTrackChecksum(file.substr(0, file.size() - 4));
  data.verdict = TrackVerdict::Accepted;
  if (data.storedChecksum != data.computedChecksum) {
    data.verdict = TrackVerdict::WrongChecksum;
    data.reason = "its checksum is wrong (the file holds A " + Hex4(data.storedChecksum.a) + " B " +
                  Hex4(data.storedChecksum.b) + ", its bytes give A " +
                  Hex4(data.computedChecksum.a) + " B " + Hex4(data.computedChecksum.b) + ")";
  }
  auto badStructure = [&data](std::string problem) -> TrackData {
    // A wrong checksum is the first reason; a broken part is worse.
    data.verdict = TrackVerdict::BadStructure;
    data.reason = std::move(problem);
    // data belongs to Read and is only captured here, so a plain return would copy it. It is moved
    // from afterwards, so every use must return the result at once.
    return std::move(data);
  };

  // Offsets lie inside the file from here on, so they fit a size_t.
  const auto track = static_cast<std::size_t>(at.track);
  const auto setup = static_cast<std::size_t>(at.setup);
  // Asks for 30 bytes, a short header and one word, before header bytes 15 and 18 are read. The
  // unsigned subtraction counts on setup not lying before track.
  if (setup - track < kShortHeader + 2)
    return badStructure("the track data is too short for its header");
  // Holds for both lists: with this option a C5 takes 16 bytes instead of 14, and a wrong answer
  // would put the walk out of step.
  const bool longC5 =
      (static_cast<std::uint8_t>(file[track + kHeaderOptionsAt]) & kLongC5Option) != 0;
  const std::size_t header = HeaderLength(file, track, setup, longC5);
  // Checked again because the header may have turned out longer than 28 bytes, up to 40 with
  // three-coloured kerbs and four extra values.
  if (setup - track < header + 2) return badStructure("the track data is too short for its header");

  const SectionWalk sections = WalkSections(file, track + header, setup, longC5);
  if (!sections.problem.empty()) return badStructure("track sections: " + sections.problem);
  // A list with nothing but its end mark walks without a problem, yet gives no lap. The pit lane
  // is not held to this.
  if (sections.sections.empty()) return badStructure("the track has no sections");
  const SectionWalk pitLane = WalkSections(file, static_cast<std::size_t>(at.pitLane),
                                           static_cast<std::size_t>(at.checksum), longC5);
  if (!pitLane.problem.empty()) return badStructure("pit lane sections: " + pitLane.problem);

  // Set only once both lists have ended properly, so the counts and lengths below describe
  // complete lists.
  data.walked = true;
  data.sectionCount = sections.sections.size();
  data.pitLaneSectionCount = pitLane.sections.size();
  for (const TrackSection& section : sections.sections) data.lapUnits += section.length;
  data.lapMetres = data.lapUnits * kMetresPerTrackUnit;

  if (depth == TrackDataDepth::Verdict) return data;

  MapPose start;
  // The header's first 16-bit value is the heading at the start; the closure gap is measured from
  // this same pose.
  start.heading = Int16At(file, track);
  data.track = WalkCentreLine(sections.sections, start);
  const double dx = data.track.end.point.x - start.point.x;
  const double dy = data.track.end.point.y - start.point.y;
  data.closureGap = std::hypot(dx, dy);

  // The first section marked as the pit lane's exit places the pit lane; later marks are ignored.
  // Without a mark its line stays unfilled, though its sections were counted.
  for (std::size_t i = 0; i < sections.sections.size(); ++i) {
    if (!sections.sections[i].pitLaneLeaves) continue;
    data.pitLane = WalkCentreLine(pitLane.sections, PoseAfter(sections.sections, i, start));
    break;
  }
  return data;
}

}  // namespace

}  // namespace pitboard
