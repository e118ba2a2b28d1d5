#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// One section of the track or of the pit lane.
struct TrackSection {
  std::uint8_t length = 0;     // in track units of 16 feet
  std::int16_t curvature = 0;  // > 0 turns right, < 0 left, 0 straight
  std::int16_t heightChange = 0;
  std::uint16_t flags = 0;
  // The commands before the section mark it: 0x86 where the pit lane
  // leaves the track, 0x87 where it joins it again.
  bool pitLaneLeaves = false;
  bool pitLaneJoins = false;
};

// No real list comes near this many sections; a list that would go on
// longer is no lap, and memory stays bounded whatever the file says.
inline constexpr std::size_t kMaxSections = 4096;

// The number of arguments of a command (the first a byte, the others 16-bit
// values); 0 for a code that no documentation knows. C5 takes one more when
// the track header asks for it.
std::size_t CommandArguments(std::uint8_t code, bool longC5);

// What walking one list of sections found.
struct SectionWalk {
  std::vector<TrackSection> sections;
  std::string problem;  // empty when the list ends as it should
  std::size_t end = 0;  // the position after the list's end mark
};

// Walks the list of sections and commands that starts at start and must
// end (with 0xFFFF) before limit; limit is at most the file's size. Each
// step takes at least two bytes, so the walk ends within (limit - start) / 2
// steps whatever the bytes are.
SectionWalk WalkSections(std::string_view file, std::size_t start, std::size_t limit, bool longC5);

}  // namespace pitboard
