#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tracks/track_info.h"

namespace pitboard::testing {

// The eight header values in the order of TrackInfo: Name, Country,
// Editor, Author, Year, Event, Description, Laps.
using HeaderValues = std::array<std::string, 8>;
// Bytes skipped after the "|" that ends each value, before the next one.
using HeaderSkips = std::array<std::size_t, 7>;
inline constexpr HeaderSkips kHeaderSkips = {8, 8, 7, 5, 6, 5, 5};

HeaderValues ValuesOf(const TrackInfo& info);

// The "#GP2INFO" header of a circuit file, up to the "|" after its last
// value: the marker, six unread bytes, then the values, each ended by "|",
// with runs of filler between them. The default filler is "|" itself, which
// the reader must skip without looking.
std::string InfoHeader(const HeaderValues& values, const std::string& marker = "#GP2INFO",
                       const HeaderSkips& skips = kHeaderSkips, char filler = '|');

// A whole circuit file with a header: the header of info with "-" runs,
// zero bytes up to the header's end at kTrackHeaderSize, then data, which
// stands for the circuit data that no reading looks at.
std::string HeaderCircuitFile(const TrackInfo& info, const std::string& data = "circuit data");

// A whole circuit file whose header names its keys as an editor writes
// them ("|Name|...|Laps|..."), then morePairs ("|LengthMeters|3657"), then
// the end "|#", zero bytes up to kTrackHeaderSize and data.
std::string EditorCircuitFile(const TrackInfo& info, const std::string& morePairs,
                              const std::string& data = "circuit data");

// A circuit file with a header that is a whole GP2 track file too, with a
// right checksum: the header of info, then the demo game's lap of shape.
std::string HeaderTrackFile(const TrackInfo& info, std::size_t shape = 0);

// One of the game's own circuit files: three bytes 0xCF, then filler bytes
// up to length.
std::string GameCircuitFile(std::uint64_t length, char filler = '\0');

}  // namespace pitboard::testing
