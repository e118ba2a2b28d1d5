#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pitboard {

// Writes the bytes of GP2 track files: for the demo game, and for tests that
// need a track file of a given shape, or one broken in a given way.

// A list of sections and commands, ended by 0xFFFF, as the track and the
// pit lane hold them.
class SectionListBytes {
 public:
  SectionListBytes& Section(std::uint8_t length, std::int16_t curvature,
                            std::int16_t heightChange = 0, std::uint16_t flags = 0);
  // A command: its first argument a byte, then the 16-bit values; a
  // documented command takes exactly CommandArguments(code) - 1 of them.
  SectionListBytes& Command(std::uint8_t code, std::uint8_t first,
                            const std::vector<std::uint16_t>& more = {});
  // Bytes as they are, for lists broken on purpose.
  SectionListBytes& Raw(const std::string& bytes);
  // The list with its end mark.
  std::string Bytes() const { return bytes_ + "\xFF\xFF"; }

 private:
  std::string bytes_;
};

// The 28-byte track header (32 bytes with three-coloured kerbs, kerb type
// 4): the heading of the first section, in 1/65536 of a circle, and the
// options byte +15 (bit 0x02 lengthens command 0xC5).
std::string TrackHeaderBytes(std::int16_t heading, std::uint8_t kerbType = 3,
                             std::uint8_t options = 0);

// The parts of a track file, laid out in the order of the game's files.
struct TrackFileParts {
  // The first 4096 bytes (a "#GP2INFO" text, picture bytes), zero-filled;
  // cut at 4096.
  std::string start;
  std::string trackHeader = TrackHeaderBytes(0);
  std::string trackSections;    // a SectionListBytes' Bytes()
  std::string pitLaneSections;  // likewise
  // The file's whole length, reached with zero bytes before the checksum;
  // 0, or a length too small, leaves the file as short as its parts allow.
  std::size_t length = 0;
};

// The whole file: offsets table, objects, track data, the computer cars'
// setup, the pit lane, the filling and a right checksum.
std::string BuildTrackFile(const TrackFileParts& parts);

// Writes the checksum of the bytes before them into the last four bytes
// of file (at least four bytes long).
void PutTrackChecksum(std::string& file);

// Sets the 32-bit value at position of file (which holds it).
void PutUint32(std::string& file, std::size_t position, std::uint32_t value);

}  // namespace pitboard
