#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// Where the offsets table of a GP2 track file lies, and the position that
// its values count from.
inline constexpr std::size_t kTrackOffsetsTable = 0x1000;
inline constexpr std::size_t kTrackOffsetsBase = 0x1020;

// The parts of a track file, as absolute positions in the file.
struct TrackOffsets {
  std::uint64_t objects = 0;   // object settings
  std::uint64_t track = 0;     // track header, then its sections
  std::uint64_t setup = 0;     // the computer cars' setup
  std::uint64_t pitLane = 0;   // the pit lane's sections
  std::uint64_t checksum = 0;  // the four bytes of the checksum
  std::uint32_t objectCount = 0;
};

// What the offsets table of a file tells.
struct OffsetsReading {
  std::optional<TrackOffsets> offsets;  // the parts, when they are in order
  // The file is no GP2 track at all: too short for the table, or a table
  // that does not point at the checksum in the file's last four bytes.
  bool notATrack = false;
  // Why the parts cannot be taken, when offsets is empty.
  std::string problem;
};

// Reads the offsets table of file and checks that objects < track < setup
// < pit lane < checksum, each inside the file, the checksum in its last
// four bytes.
OffsetsReading ReadTrackOffsets(std::string_view file);

}  // namespace pitboard
