#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pitboard {

// The eight texts of one circuit, single-byte code page 1252 texts taken
// byte for byte from a circuit file, the game's circuit table or the
// dictionary. Display conversion happens only where a field is shown.
struct TrackInfo {
  std::string Name;
  std::string Country;
  std::string Editor;
  std::string Author;
  std::string Year;
  std::string Event;
  std::string Description;
  std::string Laps;

  bool operator==(const TrackInfo&) const = default;
};

// The row text of a circuit in the lists and tips:
// DosToWin(Name) + ", " + DosToWin(Country) + ", " + Year.
std::string ListItemText(const TrackInfo& info);

// The texts of the eight information labels, in the order Name, Country,
// Editor, Author, Year, Event, Description, Laps; Name, Country and
// Description pass through DosToWin.
std::array<std::string, 8> InformationLabels(const TrackInfo& info);
// The text of label index (0 to 7) of InformationLabels(info), without a
// copy where DosToWin leaves it as it is; scratch holds it otherwise.
// Showing thousands of circuits one after the other then copies nearly
// nothing.
std::string_view InformationLabel(const TrackInfo& info, std::size_t index, std::string& scratch);

// Empties every field of info, keeping the room each holds.
void EmptyFields(TrackInfo& info);

inline constexpr const char* kMissingFile = "Missing File";

}  // namespace pitboard
