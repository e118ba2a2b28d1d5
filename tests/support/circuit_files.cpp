/*
 * Builds the bytes of circuit files in memory, so that tests can lay out headers of known shape.
 * InfoHeader writes the marker and the values with filler between them, and the file builders put
 * padding and data, or a whole demo track, behind such a header.
 */
#include "support/circuit_files.h"

#include "game/demo_tracks.h"
#include "tracks/track_reader.h"

namespace pitboard::testing {

HeaderValues ValuesOf(const TrackInfo& info) {
  return {info.Name, info.Country, info.Editor,      info.Author,
          info.Year, info.Event,   info.Description, info.Laps};
}

std::string InfoHeader(const HeaderValues& values, const std::string& marker,
                       const HeaderSkips& skips, char filler) {
  std::string bytes = marker + std::string(6, filler);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Seven gaps lie between eight values, so gap i - 1 comes before value i and none before the
    // first.
    if (i > 0) bytes += std::string(skips[i - 1], filler);
    bytes += values[i] + "|";
  }
  return bytes;
}

std::string HeaderCircuitFile(const TrackInfo& info, const std::string& data) {
  std::string bytes = InfoHeader(ValuesOf(info), "#GP2INFO", kHeaderSkips, '-');
  // Only ever lengthens: a header already past kTrackHeaderSize stays whole, and data follows
  // directly.
  if (bytes.size() < kTrackHeaderSize) bytes.resize(kTrackHeaderSize, '\0');
  return bytes + data;
}

std::string EditorCircuitFile(const TrackInfo& info, const std::string& morePairs,
                              const std::string& data) {
  std::string bytes = "#GP2INFO|Name|" + info.Name + "|Country|" + info.Country + "|Created|" +
                      info.Editor + "|Author|" + info.Author + "|Year|" + info.Year + "|Event|" +
                      info.Event + "|Desc|" + info.Description + "|Laps|" + info.Laps + morePairs +
                      "|#";
  if (bytes.size() < kTrackHeaderSize) bytes.resize(kTrackHeaderSize, '\0');
  return bytes + data;
}

std::string HeaderTrackFile(const TrackInfo& info, std::size_t shape) {
  return DemoTrackFile(InfoHeader(ValuesOf(info), "#GP2INFO", kHeaderSkips, '-'), shape);
}

std::string GameCircuitFile(std::uint64_t length, char filler) {
  std::string bytes(static_cast<std::size_t>(length), filler);
  // A length below 3 still gives the three marker bytes, so the result is never shorter.
  bytes.replace(0, 3, "\xCF\xCF\xCF");
  return bytes;
}

}  // namespace pitboard::testing
