#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// One "|Key|Value" pair of a "#GP2INFO" text, its bytes as the file holds
// them (code page 1252).
struct InfoField {
  std::string key;
  std::string value;
};

// The text never reaches past the 4096 bytes that GP2 leaves unused.
inline constexpr std::size_t kInfoTextLimit = 4096;

// The pairs of the "#GP2INFO" text at the start of file, in their order,
// up to its end "|#"; a text cut short gives the pairs complete before the
// cut. Nothing when the file does not begin with the marker (letters in any
// case). No byte at or past kInfoTextLimit is read.
std::vector<InfoField> ReadInfoFields(std::string_view file);
// The same into fields, whose pairs keep their room for the next file.
void ReadInfoFields(std::string_view file, std::vector<InfoField>& fields);

// The value of key (its letters in any case) among fields; nothing when
// absent.
const std::string* InfoValue(const std::vector<InfoField>& fields, std::string_view key);

// The longest lap that a "LengthMeters" value is believed to give: no
// circuit comes near a hundred kilometres.
inline constexpr std::uint32_t kLongestLapMetres = 100000;

// The lap length in whole metres that the "LengthMeters" pair of the
// "#GP2INFO" text at the start of file gives: its value digits alone
// (blanks around them allowed), from 1 to kLongestLapMetres. Nothing when
// the text has no such pair within file, or its value is no such number.
// Reads no further than the pair; allocates nothing, so that a walk over
// thousands of headers can ask it of each.
std::optional<std::uint32_t> InfoLengthMetres(std::string_view file);

}  // namespace pitboard
