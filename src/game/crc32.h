#pragma once

#include <cstdint>
#include <string_view>

namespace pitboard {

// The CRC-32 of the journal and the kept seasons (that of zip and PNG),
// taken piece by piece: Crc32 crc; crc.Add(a); crc.Add(b); crc.Value().
class Crc32 {
 public:
  void Add(std::string_view bytes);
  std::uint32_t Value() const { return state_ ^ 0xFFFFFFFFu; }

 private:
  std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace pitboard
