#include "game/crc32.h"

#include <zlib.h>

#include <algorithm>

namespace pitboard {

void Crc32::Add(std::string_view bytes) {
  // zlib keeps the running value finished (inverted), as Value() gives it.
  uLong crc = state_ ^ 0xFFFFFFFFu;
  while (!bytes.empty()) {
    // zlib takes at most a uInt at once.
    const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
    bytes.remove_prefix(piece);
  }
  state_ = static_cast<std::uint32_t>(crc) ^ 0xFFFFFFFFu;
}

}  // namespace pitboard
