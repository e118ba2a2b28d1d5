#include "game/crc32.h"

#include <array>

namespace pitboard {

void Crc32::Add(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  for (const char byte : bytes)
    state_ = table[(state_ ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (state_ >> 8);
}

}  // namespace pitboard
