/*
 * Turns the offsets table of a track file into absolute positions, first ruling out files that are
 * no track at all, then refusing a table whose parts are out of order.
 */
#include "tracks/track_offsets.h"

#include "tracks/track_bytes.h"

namespace pitboard {
namespace {

// The sum is made in 64 bits so that a large entry cannot wrap: 0xFFFFFFFF gives 0x10000101F,
// where 32 bits would give 0x101F and look like a small position.
std::uint64_t AbsoluteAt(std::string_view file, std::size_t tableEntry) {
  return static_cast<std::uint64_t>(Uint32At(file, kTrackOffsetsTable + tableEntry)) +
         kTrackOffsetsBase;
}

OffsetsReading NotATrack(std::string problem) {
  OffsetsReading reading;
  reading.notATrack = true;
  reading.problem = std::move(problem);
  return reading;
}

}  // namespace

OffsetsReading ReadTrackOffsets(std::string_view file) {
  // The table and the four bytes of the checksum at the least.
  if (file.size() < kTrackOffsetsBase + 4)
    return NotATrack("it is too short for a GP2 track file (" + std::to_string(file.size()) +
                     " bytes)");

  TrackOffsets offsets;
  // In a file of 5000 bytes this entry has to be 868, as 868 + 4128 is 4996, four bytes before the
  // end.
  offsets.checksum = AbsoluteAt(file, 0x08);
  offsets.objects = AbsoluteAt(file, 0x0C);
  offsets.track = AbsoluteAt(file, 0x10);
  offsets.setup = AbsoluteAt(file, 0x14);
  offsets.pitLane = AbsoluteAt(file, 0x18);
  offsets.objectCount = Uint32At(file, kTrackOffsetsTable + 0x1C);

  // Every track file's table points at its checksum; no other file's does
  // but by chance.
  if (offsets.checksum != file.size() - 4)
    return NotATrack("its offsets table does not point at a checksum at the end of the file");

  OffsetsReading reading;
  const struct {
    std::uint64_t before;
    std::uint64_t after;
    const char* what;
  } kOrder[] = {
      {offsets.objects, offsets.track, "the track data does not follow the objects"},
      {offsets.track, offsets.setup, "the computer cars' setup does not follow the track data"},
      {offsets.setup, offsets.pitLane, "the pit lane does not follow the computer cars' setup"},
      {offsets.pitLane, offsets.checksum, "the pit lane does not lie before the checksum"},
  };
  for (const auto& pair : kOrder) {
    // Equal positions fail too, so no part can be empty; as the last pair ends at the checksum,
    // passing all four pairs puts every part inside the file.
    if (pair.before >= pair.after) {
      reading.problem = std::string("its offsets table is out of order: ") + pair.what;
      return reading;
    }
  }
  reading.offsets = offsets;
  return reading;
}

}  // namespace pitboard
