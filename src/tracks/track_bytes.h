#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pitboard {

// Little-endian numbers of a track file. Callers check first that the
// bytes lie inside it.

inline std::uint16_t Uint16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

inline std::int16_t Int16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::int16_t>(Uint16At(bytes, at));
}

inline std::uint32_t Uint32At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Uint16At(bytes, at)) |
         (static_cast<std::uint32_t>(Uint16At(bytes, at + 2)) << 16);
}

}  // namespace pitboard
