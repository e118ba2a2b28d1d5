#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pitboard {

// The language edition of gp2.exe (the game folder's GameEdition). Stored as the game's 16-bit
// number; a value outside 0 to 4 names no edition and finds no dictionary section.
enum class Edition : std::int16_t {
  English = 0,
  French = 1,
  Dutch = 2,
  Italian = 3,
  Spanish = 4,
};

// "English", "French", "Dutch", "Italian", "Spanish"; empty for others.
std::string EditionName(Edition edition);

// The edition named (letter case ignored): english, french, ...
std::optional<Edition> EditionFromName(const std::string& name);

}  // namespace pitboard
