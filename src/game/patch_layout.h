#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/installed_set.h"
#include "tracks/dictionary.h"
#include "tracks/edition.h"

namespace pitboard {

inline constexpr std::size_t kNameTableSize = 2992;
inline constexpr std::size_t kLapTableSize = kSlotCount;
inline constexpr std::size_t kMaxInstalledTextLength = 22;

// The edition whose gp2.exe has exactly this size, if any: the patch
// layout is known for these five sizes alone.
std::optional<Edition> EditionFromExeSize(std::uint64_t size);

// The exact size of gp2.exe of one of the five editions; 0 for others.
std::uint64_t ExeSizeOf(Edition edition);

// Where the lap table and the name region lie in gp2.exe of an edition.
struct PatchOffsets {
  std::uint64_t lapTable = 0;
  std::uint64_t nameRegion = 0;
};
PatchOffsets PatchOffsetsOf(Edition edition);

using SlotTexts = std::array<std::string, kSlotCount>;

// A circuit name or country as the name region holds it: up to its first
// zero byte (the game reads no further, and a zero inside would shift every
// later string of the region), then at most kMaxInstalledTextLength
// characters.
std::string InstalledText(std::string_view text);

// The strings of the name region (names, forms, countries, gaps and the
// adjective group, in the edition's layout), before the zero fill; its
// length may exceed kNameTableSize when dictionary values are long.
std::string NameRegionContent(const SlotTexts& names, const SlotTexts& countries,
                              const Language& language);

// The whole name region, zero-filled to kNameTableSize, or nothing when the
// content does not fit.
std::optional<std::string> NameRegion(const SlotTexts& names, const SlotTexts& countries,
                                      const Language& language);

}  // namespace pitboard
