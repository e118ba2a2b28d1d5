/*
 * Feeds 5000 generated byte strings to ReadTrackBytes and checks the kind and fields it gives. Two
 * helpers work out the expected kind from the first bytes without asking the reader. The fixed
 * seed gives the same generator output on each run, so a failing round can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/ascii.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

bool StartsWithMarker(const std::string& bytes) {
  return bytes.size() >= 8 && platform::EqualIgnoringAsciiCase(bytes.substr(0, 8), "#GP2INFO");
}

bool StartsWithGameMark(const std::string& bytes) {
  if (bytes.size() < 3) return false;
  // Each byte may be either of the two, so CF EF CF counts as well as CF CF CF.
  for (std::size_t i = 0; i < 3; ++i)
    if (bytes[i] != '\xCF' && bytes[i] != '\xEF') return false;
  return true;
}

// Random and hostile files: uniform bytes, mostly "|", no "|" at all, and
// each of those behind a marker in random letter case or a game circuit mark.
std::string HostileFile(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_int_distribution<int> byte(0, 255);
  // About a quarter of the files stay within 12 bytes, near the length of the marker.
  std::uniform_int_distribution<std::size_t> length(0, pick(random) == 0 ? 12 : 1500);
  const int style = pick(random);
  std::string bytes;
  const std::size_t size = length(random);
  for (std::size_t i = 0; i < size; ++i) {
    char c = static_cast<char>(byte(random));
    if (style == 1 && pick(random) != 0) c = '|';
    if (style == 2 && c == '|') c = 'x';
    bytes += c;
  }
  switch (pick(random)) {
    case 0: {
      std::string marker = "#GP2INFO";
      for (char& c : marker)
        if (pick(random) < 2) c = platform::LowerAscii(c);
      // Putting 7 letters over 8 bytes cuts the marker and shortens the file by one; a file
      // shorter than the marker grows, so an empty one can become the marker alone.
      bytes.replace(0, std::min(bytes.size(), marker.size()),
                    marker.substr(0, pick(random) == 0 ? 7 : 8));
      break;
    }
    case 1:
      bytes.replace(0, std::min<std::size_t>(bytes.size(), 3), "\xCF\xEF\xCF");
      break;
    default:
      break;
  }
  return bytes;
}

TEST(ReadTrackBytesFuzzTest, AnyBytesReadWithoutFailing) {
  std::mt19937 random(20240601);
  const Language language{Edition::French, "no-such-folder/language.dic"};
  for (int round = 0; round < 5000; ++round) {
    const std::string bytes = HostileFile(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(bytes.size()) + " bytes");
    TrackInfo info;
    const TrackFileKind kind = ReadTrackBytes(bytes, bytes.size(), info, language);

    if (StartsWithMarker(bytes)) {
      ASSERT_EQ(kind, TrackFileKind::InfoHeader);
      for (const std::string* field : {&info.Name, &info.Country, &info.Editor, &info.Author,
                                       &info.Year, &info.Event, &info.Description, &info.Laps}) {
        ASSERT_EQ(field->find('|'), std::string::npos);
        // Name starts 14 bytes in, after the 8 of the marker and 6 skipped, which leaves 506 of
        // the 520-byte block.
        ASSERT_LE(field->size(), 506u);
      }
      // An empty Laps was never read; a read one is never a 0.
      ASSERT_TRUE(info.Laps.empty() || LapsNumber(info.Laps) != 0) << info.Laps;
    } else if (StartsWithGameMark(bytes)) {
      ASSERT_EQ(kind, TrackFileKind::GameCircuit);
      // Generated files are far shorter than the known circuits, so their length matches none.
      ASSERT_EQ(info.Name, "Unknown");
      ASSERT_EQ(info.Event, "Formule 1");
    } else {
      ASSERT_EQ(kind, TrackFileKind::Unknown);
      ASSERT_EQ(info, TrackInfo{});
    }
  }
}

}  // namespace
}  // namespace pitboard
