#include "tracks/track_checksum.h"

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

TrackChecksum StoredTrackChecksum(std::string_view file) {
  if (file.size() < 4) return {};
  const std::size_t at = file.size() - 4;
  return {Uint16At(file, at), Uint16At(file, at + 2)};
}

}  // namespace pitboard
