#include "tracks/track_checksum.h"

#include <algorithm>

#include "tracks/track_bytes.h"

namespace pitboard {

TrackChecksum ComputeTrackChecksum(std::string_view bytes) {
  // Plain unsigned arithmetic, masked once per byte: the rotation must stay
  // within 16 bits, or the bits pushed out at the top would come back
  // wrong.
  std::uint32_t a = 0;
  std::uint32_t b = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    a = (a + byte) & 0xFFFF;
    b = ((b << 3) | (b >> 13)) & 0xFFFF;
    b = (b + byte) & 0xFFFF;
  }
  return {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
}

namespace {

constexpr std::size_t kLanes = 8;
constexpr std::size_t kBlock = 4096;
// What a lane without a file reads.
constexpr unsigned char kNoBytes[kBlock] = {};

// One step of every lane over count bytes: a loop of fixed width, which
// the compiler turns into vector instructions.
void Lockstep(const unsigned char* const* lanes, std::size_t count, std::uint32_t* a,
              std::uint16_t* b) {
  std::uint32_t sumA[kLanes];
  std::uint16_t sumB[kLanes];
  const unsigned char* at[kLanes];
  for (std::size_t i = 0; i < kLanes; ++i) {
    sumA[i] = a[i];
    sumB[i] = b[i];
    at[i] = lanes[i];
  }
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t i = 0; i < kLanes; ++i) {
      const unsigned c = at[i][k];
      sumA[i] += c;
      sumB[i] = static_cast<std::uint16_t>(((sumB[i] << 3) | (sumB[i] >> 13)) + c);
    }
  }
  for (std::size_t i = 0; i < kLanes; ++i) {
    a[i] = sumA[i];
    b[i] = sumB[i];
  }
}

}  // namespace

std::vector<TrackChecksum> ComputeTrackChecksums(std::span<const std::string_view> files) {
  std::vector<TrackChecksum> sums(files.size());
  for (std::size_t first = 0; first < files.size(); first += kLanes) {
    std::size_t file[kLanes];
    std::size_t done[kLanes] = {};
    bool active[kLanes] = {};
    std::uint32_t a[kLanes] = {};
    std::uint16_t b[kLanes] = {};
    for (std::size_t i = 0; i < kLanes; ++i) {
      file[i] = first + i;
      active[i] = file[i] < files.size() && !files[file[i]].empty();
    }
    while (true) {
      std::size_t step = kBlock;
      bool any = false;
      for (std::size_t i = 0; i < kLanes; ++i) {
        if (!active[i]) continue;
        any = true;
        step = std::min(step, files[file[i]].size() - done[i]);
      }
      if (!any) break;
      const unsigned char* lanes[kLanes];
      for (std::size_t i = 0; i < kLanes; ++i)
        lanes[i] = active[i]
                       ? reinterpret_cast<const unsigned char*>(files[file[i]].data()) + done[i]
                       : kNoBytes;
      Lockstep(lanes, step, a, b);
      for (std::size_t i = 0; i < kLanes; ++i) {
        if (!active[i]) continue;
        done[i] += step;
        if (done[i] < files[file[i]].size()) continue;
        active[i] = false;
        sums[file[i]] = {static_cast<std::uint16_t>(a[i] & 0xFFFF), b[i]};
      }
    }
  }
  return sums;
}

TrackChecksum StoredTrackChecksum(std::string_view file) {
  if (file.size() < 4) return {};
  const std::size_t at = file.size() - 4;
  return {Uint16At(file, at), Uint16At(file, at + 2)};
}

}  // namespace pitboard
