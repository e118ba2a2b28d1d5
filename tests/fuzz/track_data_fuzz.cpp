// The track data reader over any bytes: a whole file as it is, or a file
// built around sections, pit lane and header bytes from the input, so that
// the walk is reached past the offsets table and the checksum. Whatever the
// bytes, it reads inside them, ends, and tells a verdict with a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "scratch_file.h"
#include "tracks/section_walk.h"
#include "tracks/track_checksum.h"
#include "tracks/track_data.h"
#include "tracks/track_file_builder.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// The file of the input: its bytes as they are (an even first byte), or a
// file of the builder with the input's header, sections and pit lane.
std::string FileOf(fuzz::FuzzInput& input) {
  if (input.Byte() % 2 == 0) return std::string(input.Rest());
  TrackFileParts parts;
  parts.trackHeader = input.Text();
  parts.trackSections = input.Text();
  parts.pitLaneSections = std::string(input.Rest());
  return BuildTrackFile(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  // Held on the heap at its exact size, so that a read past its end is seen.
  const std::string file = FileOf(input);
  const TrackData track = ReadTrackData(file);

  // The sums of many files at once are each file's own, whatever its length.
  const std::string_view files[] = {file, std::string_view(file).substr(file.size() / 3)};
  const std::vector<TrackChecksum> sums = ComputeTrackChecksums(files);
  Check(sums[0] == ComputeTrackChecksum(files[0]) && sums[1] == ComputeTrackChecksum(files[1]),
        "the sums side by side differ from a file's own");

  Check(track.reason.empty() == (track.verdict == TrackVerdict::Accepted),
        "a verdict without a reason, or a reason for an accepted file");
  if (track.verdict == TrackVerdict::Accepted)
    Check(track.storedChecksum == track.computedChecksum, "a wrong checksum was accepted");
  if (track.verdict == TrackVerdict::NotATrack)
    Check(!track.walked, "sections were walked in a file that is no track");
  if (track.walked) {
    Check(track.sectionCount > 0 && track.sectionCount <= kMaxSections,
          "a walked track with no sections or too many");
    Check(track.pitLaneSectionCount <= kMaxSections, "a pit lane of too many sections");
    Check(track.lapUnits <= 255 * track.sectionCount, "a lap longer than its sections");
    Check(track.track.points.size() <= 1 + 16 * track.sectionCount, "too many points");
    Check(std::isfinite(track.closureGap) && std::isfinite(track.track.turning),
          "a lap's closure that is no number");
  } else {
    Check(track.track.points.empty() && !track.pitLane, "a line without a walk");
  }
  return 0;
}
