/*
 * Assembles a GP2 track file in memory as a string of low-byte-first values. SectionListBytes
 * gathers the lists of sections and commands, TrackHeaderBytes makes the header that goes before
 * the track's list, and BuildTrackFile joins them with the parts in between. It notes each part's
 * position while appending, because the offsets table near the front can be filled in only once
 * all of them are known.
 */
#include "tracks/track_file_builder.h"

#include "tracks/track_checksum.h"
#include "tracks/track_offsets.h"

namespace pitboard {
namespace {

constexpr std::size_t kStartBytes = 0x1000;
// The setup of the computer cars, as long as in every real file.
constexpr std::size_t kSetupBytes = 38;
// One object: its count, and one offset to it.
constexpr std::size_t kObjectBytes = 16;

void Append16(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

// Overwrites in place and never grows the string, so at + 1 must already lie inside bytes.
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

SectionListBytes& SectionListBytes::Section(std::uint8_t length, std::int16_t curvature,
                                            std::int16_t heightChange, std::uint16_t flags) {
  bytes_.push_back(static_cast<char>(length));
  // A command carries its code in this second byte; a section has zero there.
  bytes_.push_back('\0');
  // The cast keeps the bits of a negative value: -2 becomes 0xFFFE and is stored as FE FF.
  Append16(bytes_, static_cast<std::uint16_t>(curvature));
  Append16(bytes_, static_cast<std::uint16_t>(heightChange));
  Append16(bytes_, flags);
  bytes_.push_back('\x08');  // verges at the end
  bytes_.push_back('\x08');
  return *this;
}

SectionListBytes& SectionListBytes::Command(std::uint8_t code, std::uint8_t first,
                                            const std::vector<std::uint16_t>& more) {
  bytes_.push_back(static_cast<char>(first));
  bytes_.push_back(static_cast<char>(code));
  for (const std::uint16_t value : more) Append16(bytes_, value);
  return *this;
}

SectionListBytes& SectionListBytes::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

std::string TrackHeaderBytes(std::int16_t heading, std::uint8_t kerbType, std::uint8_t options) {
  std::string header(kerbType == 4 ? 32 : 28, '\0');
  Put16(header, 0, static_cast<std::uint16_t>(heading));
  Put16(header, 10, 1200);  // width at the start
  Put16(header, 12, 768);   // pole on the right
  header[14] = '\x80';      // pits on the right
  header[15] = static_cast<char>(options);
  header[16] = '\x08';
  header[17] = '\x08';
  header[18] = static_cast<char>(kerbType);
  return header;
}

void PutUint32(std::string& file, std::size_t position, std::uint32_t value) {
  Put16(file, position, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(file, position + 2, static_cast<std::uint16_t>(value >> 16));
}

void PutTrackChecksum(std::string& file) {
  const std::size_t at = file.size() - 4;
  const TrackChecksum sums = ComputeTrackChecksum(std::string_view(file).substr(0, at));
  Put16(file, at, sums.a);
  Put16(file, at + 2, sums.b);
}

std::string BuildTrackFile(const TrackFileParts& parts) {
  std::string file = parts.start.substr(0, kStartBytes);
  file.resize(kTrackOffsetsBase, '\0');

  const std::size_t objects = file.size();
  file.append(kObjectBytes, '\0');
  const std::size_t track = file.size();
  file += parts.trackHeader;
  file += parts.trackSections;
  const std::size_t setup = file.size();
  file.append(kSetupBytes, '\0');
  // With no pit lane bytes and no filling, this position would equal the checksum's, which
  // ReadTrackOffsets refuses as out of order.
  const std::size_t pitLane = file.size();
  file += parts.pitLaneSections;
  // The four bytes left out are the checksum's, appended below: for a length of 5000 the filling
  // ends at 4996 and the file at 5000.
  if (parts.length > file.size() + 4) file.resize(parts.length - 4, '\0');
  const std::size_t checksum = file.size();
  file.append(4, '\0');

  // The objects start at the base itself and so get 0; the track, 16 bytes further on, gets 16.
  auto relative = [](std::size_t position) {
    return static_cast<std::uint32_t>(position - kTrackOffsetsBase);
  };
  PutUint32(file, kTrackOffsetsTable + 0x08, relative(checksum));
  PutUint32(file, kTrackOffsetsTable + 0x0C, relative(objects));
  PutUint32(file, kTrackOffsetsTable + 0x10, relative(track));
  PutUint32(file, kTrackOffsetsTable + 0x14, relative(setup));
  PutUint32(file, kTrackOffsetsTable + 0x18, relative(pitLane));
  PutUint32(file, kTrackOffsetsTable + 0x1C, 1);  // one object
  PutUint32(file, objects, 0);
  // The sum covers the offsets table too, so every write above has to be done before it.
  PutTrackChecksum(file);
  return file;
}

}  // namespace pitboard
