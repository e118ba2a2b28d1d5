#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pitboard {

// The two 16-bit sums that a GP2 track file keeps in its last four bytes,
// A then B, each little-endian.
struct TrackChecksum {
  std::uint16_t a = 0;
  std::uint16_t b = 0;

  bool operator==(const TrackChecksum&) const = default;
};

// The sums over bytes: A adds each byte; B turns left by three bits within
// 16 bits, then adds it. The game sums every byte of the file but the last
// four, so callers pass the file without them.
TrackChecksum ComputeTrackChecksum(std::string_view bytes);

// The sums of each of files, as ComputeTrackChecksum gives them, worked
// out side by side: B of one file is a chain where each step waits for the
// one before, so the chains of several files at once keep the processor
// busy. What checking many files costs is mostly these sums.
std::vector<TrackChecksum> ComputeTrackChecksums(std::span<const std::string_view> files);

// The sums stored in the four bytes at the end of file; zero for a file
// shorter than that.
TrackChecksum StoredTrackChecksum(std::string_view file);

}  // namespace pitboard
