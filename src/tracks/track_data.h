#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tracks/centre_line.h"
#include "tracks/track_checksum.h"

namespace pitboard {

// Track files are tens of kilobytes; anything far larger is no track and
// is not taken into memory.
inline constexpr std::uint64_t kMaxTrackFileBytes = 16u << 20;

// Whether GP2 would take a track file, as far as its data tells.
enum class TrackVerdict {
  Accepted,       // in order, and the checksum is right
  NotATrack,      // no GP2 track file at all
  BadStructure,   // a track file whose parts cannot be read
  WrongChecksum,  // readable, but its checksum is wrong
};

// What the track data of a file tells.
struct TrackData {
  TrackVerdict verdict = TrackVerdict::NotATrack;
  // Why the verdict is not Accepted, in words that follow "GP2 will not load
  // this file: " ("its checksum is wrong ..."); empty when accepted.
  std::string reason;
  TrackChecksum storedChecksum;
  TrackChecksum computedChecksum;
  // What follows is known when the sections could be walked, also for a
  // file whose checksum is wrong.
  bool walked = false;
  std::size_t sectionCount = 0;
  std::size_t pitLaneSectionCount = 0;
  std::uint32_t lapUnits = 0;  // the track sections' lengths added up
  double lapMetres = 0;
  // The lines and the closure, at TrackDataDepth::Lines alone.
  CentreLine track;
  // The pit lane's line, from where it leaves the track (the section that
  // carries the 0x86 command, with the track's heading there); nothing when
  // no section carries it.
  std::optional<CentreLine> pitLane;
  // How far the end of the lap lands from its start, in metres.
  double closureGap = 0;
};

// The likely outcome of a verdict other than Accepted, with the reason:
// "GP2 will not load this file: its checksum is wrong (...)", or for a file
// that is no track at all "not a GP2 track file: ...".
std::string TrackVerdictText(const TrackData& data);

// Whether the lap closes: it turns by a whole circle one way or the other,
// or by none (a figure of eight), and ends within 1% of its length from its
// start.
bool LapCloses(const TrackData& data);

// How much of the track data a reading works out.
enum class TrackDataDepth {
  None,     // none: only the information is read, from the file's start
  Verdict,  // the verdict, the sections and the lap length
  Lines,    // also the centre lines and the lap's closure, for a map
};

// Reads the track data of a whole file. Any bytes at all are read without
// failing and without reading outside them; the work is bounded by the
// file's size and by kMaxSections.
TrackData ReadTrackData(std::string_view file, TrackDataDepth depth = TrackDataDepth::Lines);

// The same, where the checksum of the file's bytes before its last four is
// known already (ComputeTrackChecksums).
TrackData ReadTrackData(std::string_view file, TrackDataDepth depth, const TrackChecksum& computed);

}  // namespace pitboard
