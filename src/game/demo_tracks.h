#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pitboard {

// The track data of the demo game's circuits: small closed laps of our own
// making, each of its own shape, with a pit lane beside the start line.
struct DemoTrack {
  std::string trackSections;    // the list of sections, with its end mark
  std::string pitLaneSections;  // likewise
  std::uint32_t lapUnits = 0;   // the lap's length in track units
};

// The lap of shape number shape (any number; shapes repeat after many).
DemoTrack MakeDemoTrack(std::size_t shape);

// A whole GP2 track file of the lap of shape, whose first 4096 bytes begin
// with start (a "#GP2INFO" text, or the picture bytes of a game circuit),
// of exactly length bytes when that is larger than its parts.
std::string DemoTrackFile(const std::string& start, std::size_t shape, std::size_t length = 0);

}  // namespace pitboard
