#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard {

// What a reading found.
enum class TrackFileKind {
  Unreadable,   // no such file, or it cannot be opened or read: nothing changed
  Unknown,      // neither kind of circuit file: nothing changed
  InfoHeader,   // a circuit file with a "#GP2INFO" header
  GameCircuit,  // one of the game's own circuit files
};

// The reader looks at no more than this many bytes of a file.
inline constexpr std::size_t kTrackHeaderSize = 520;

// Reads a circuit from its first bytes (at most kTrackHeaderSize are looked
// at) and the file's whole length into info: each kind of file overwrites
// the fields it sets and leaves the others as they were, then the names go
// through the dictionary. Any bytes at all are read without failing.
TrackFileKind ReadTrackBytes(std::string_view head, std::uint64_t fileLength, TrackInfo& info,
                             const Language& language);
// The same, and from the same reading whether head is a "#GP2INFO" header
// that gives a lap count of its own: the reading reaches its Laps and reads
// a number other than 0 there. Where it does not, the reading leaves 80
// laps or the previous circuit's count. False for any other file.
TrackFileKind ReadTrackBytes(std::string_view head, std::uint64_t fileLength, TrackInfo& info,
                             const Language& language, bool& headerGivesLaps);

// Reads as ReadTrackBytes does, but leaves the names as the file holds them
// for Translations to rename later, and a game circuit's Event and
// Description (which follow the renamed country) as they were.
// Translations(info, language) after it gives the Name, Country, Editor,
// Author, Year and Laps that ReadTrackBytes gives.
TrackFileKind ReadTrackBytesUntranslated(std::string_view head, std::uint64_t fileLength,
                                         TrackInfo& info);

// What one reading of a circuit file found.
struct TrackReading {
  TrackFileKind kind = TrackFileKind::Unreadable;
  // No file is at the path at all (nothing, a folder, a device): kind is
  // Unreadable.
  bool missing = false;
  // Why the file could not be read when kind is Unreadable, in the system's
  // words ("No such file or directory"); empty otherwise.
  std::string reason;
};

// Reads the circuit file at filename into info as ReadTrackBytes does,
// through one opening of the file: its length from the open file and at most
// kTrackHeaderSize bytes. It never writes, truncates or creates a file.
TrackReading TrackRead(const std::string& filename, TrackInfo& info, const Language& language,
                       const FileSystem& files);

// The numeric reading of a Laps text: leading blanks skipped, then the
// leading decimal number; no number reads as 0. Saturates at UINT32_MAX.
std::uint32_t LapsNumber(std::string_view laps);

}  // namespace pitboard
