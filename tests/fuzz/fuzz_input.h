#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "tracks/edition.h"
#include "tracks/game_circuits.h"

namespace pitboard::fuzz {

// Takes the parts of one fuzz input from its front, so that a seed can be
// written by hand: single bytes for choices, texts as one length byte and
// that many bytes, and the rest as it is. Past the end every part is zero
// or empty.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  // A 16-bit number, low byte first.
  std::int16_t Int16() {
    const std::uint8_t low = Byte();
    const std::uint8_t high = Byte();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }

  // A text of up to 255 bytes: its length byte, then its bytes.
  std::string Text() {
    const std::size_t length = Byte();
    const std::string_view text = rest_.substr(0, length);
    rest_.remove_prefix(text.size());
    return std::string(text);
  }

  std::string_view Rest() {
    const std::string_view rest = rest_;
    rest_ = {};
    return rest;
  }

  bool empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// One of the five editions, or a number outside them (which names no
// dictionary section), from a choice byte.
inline Edition EditionChoice(std::uint8_t byte) {
  constexpr std::int16_t kChoices[] = {0, 1, 2, 3, 4, -1, 5};
  return static_cast<Edition>(kChoices[byte % std::size(kChoices)]);
}

// The game's own circuit files that a length choice picks: the season's in
// their order, then Paul Ricard.
inline constexpr std::size_t kGameCircuitCount = kSeasonSize + 1;

// The track file length of the game's circuit number choice, or otherwise
// for a choice past them.
inline std::uint64_t GameCircuitLengthOr(std::uint8_t choice, std::uint64_t otherwise) {
  if (choice < kSeasonSize) return kSeason[choice].length;
  return choice == kSeasonSize ? kPaulRicard.length : otherwise;
}

// The 26 ASCII letters in capitals; every other byte stays as it is.
constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string UpperAscii(std::string text) {
  for (char& c : text) c = UpperAscii(c);
  return text;
}

}  // namespace pitboard::fuzz
