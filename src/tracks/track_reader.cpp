#include "tracks/track_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "platform/ascii.h"
#include "tracks/country_forms.h"
#include "tracks/game_circuits.h"

namespace pitboard {
namespace {

constexpr std::string_view kInfoMarker = "#GP2INFO";
// The block after the marker; its first bytes are never read.
constexpr std::size_t kBlockStart = kInfoMarker.size();
constexpr std::size_t kValuesStart = kBlockStart + 6;

bool HasInfoMarker(std::string_view head) {
  return head.size() >= kInfoMarker.size() &&
         platform::EqualIgnoringAsciiCase(head.substr(0, kInfoMarker.size()), kInfoMarker);
}

// Each of the first three bytes is "Ï" (0xCF) or its lower-case letter "ï"
// (0xEF) of code page 1252.
bool HasGameCircuitMark(std::string_view head) {
  if (head.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto byte = static_cast<unsigned char>(head[i]);
    if (byte != 0xCF && byte != 0xEF) return false;
  }
  return true;
}

// Reads the eight header values into info, each as soon as it is found. A
// header that breaks the layout, a value with no "|" before the block ends
// or a skip that runs past it, ends the reading there: the fields stored so
// far stay, the others keep what they held. Returns whether Laps was read.
bool ReadHeaderValues(std::string_view head, TrackInfo& info) {
  // The room for the values; bytes beyond a short file's end are zero bytes
  // and so never end a value. A file that fills it is read where it lies.
  constexpr std::size_t kRoom = kTrackHeaderSize - kValuesStart;
  std::array<char, kRoom> room;
  std::string_view block;
  if (head.size() >= kTrackHeaderSize) {
    block = head.substr(kValuesStart, kRoom);
  } else {
    room.fill('\0');
    if (head.size() > kValuesStart) {
      const std::string_view present = head.substr(kValuesStart, room.size());
      present.copy(room.data(), present.size());
    }
    block = std::string_view(room.data(), room.size());
  }

  struct Value {
    std::size_t skippedBefore;
    std::string TrackInfo::*field;
  };
  static constexpr Value kValues[] = {
      {0, &TrackInfo::Name},        {8, &TrackInfo::Country}, {8, &TrackInfo::Editor},
      {7, &TrackInfo::Author},      {5, &TrackInfo::Year},    {6, &TrackInfo::Event},
      {5, &TrackInfo::Description}, {5, &TrackInfo::Laps},
  };

  std::size_t pos = 0;
  for (const Value& value : kValues) {
    if (value.skippedBefore > block.size() - pos) return false;
    pos += value.skippedBefore;
    const std::size_t bar = block.find('|', pos);
    if (bar == std::string_view::npos) return false;
    (info.*value.field).assign(block.substr(pos, bar - pos));
    pos = bar + 1;
  }
  return true;
}

// Returns whether the header gives a lap count of its own.
bool ReadInfoHeader(std::string_view head, TrackInfo& info, const Language* language) {
  // A Laps the reading never reached keeps the previous circuit's value.
  const bool lapsRead = ReadHeaderValues(head, info);
  const bool lapsGiven = lapsRead && LapsNumber(info.Laps) != 0;
  if (lapsRead && !lapsGiven) info.Laps = "80";
  if (language != nullptr) Translations(info, *language);
  return lapsGiven;
}

// Without a language the names stay as the game's table gives them.
void ReadGameCircuit(std::uint64_t fileLength, TrackInfo& info, const Language* language) {
  if (const GameCircuit* circuit = GameCircuitOfLength(fileLength)) {
    info.Name = circuit->name;
    info.Country = circuit->country;
    info.Laps = circuit->laps;
    info.Editor = circuit->maker;
    info.Author = circuit->maker;
    info.Year = circuit->year;
  } else {
    info.Name = "Unknown";
    info.Country = "Unknown";
    info.Laps = "80";
    info.Editor = kGameMaker;
    info.Author = kGameMaker;
    info.Year = "????";
  }

  // The edition texts follow the country as the dictionary left it, so
  // they wait for the dictionary.
  if (language == nullptr) return;
  Translations(info, *language);

  if (language->edition == Edition::French) {
    info.Event = "Formule 1";
    info.Description = "Grand Prix " + TranslateAdj(info.Country, 1, *language);
  } else {
    info.Event = "Formula 1";
    info.Description.assign("Grand Prix of ").append(info.Country);
  }
}

}  // namespace

std::uint32_t LapsNumber(std::string_view laps) {
  std::size_t pos = laps.find_first_not_of(' ');
  if (pos == std::string_view::npos) return 0;
  std::uint64_t number = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  for (; pos < laps.size() && laps[pos] >= '0' && laps[pos] <= '9'; ++pos) {
    number = number * 10 + static_cast<std::uint64_t>(laps[pos] - '0');
    if (number > kMax) return static_cast<std::uint32_t>(kMax);
  }
  return static_cast<std::uint32_t>(number);
}

namespace {

TrackFileKind ReadBytes(std::string_view head, std::uint64_t fileLength, TrackInfo& info,
                        const Language* language, bool* lapsGiven = nullptr) {
  head = head.substr(0, std::min(head.size(), kTrackHeaderSize));
  // The header test comes first: a "#GP2INFO" file is never a game circuit.
  if (HasInfoMarker(head)) {
    const bool given = ReadInfoHeader(head, info, language);
    if (lapsGiven != nullptr) *lapsGiven = given;
    return TrackFileKind::InfoHeader;
  }
  if (lapsGiven != nullptr) *lapsGiven = false;
  if (HasGameCircuitMark(head)) {
    ReadGameCircuit(fileLength, info, language);
    return TrackFileKind::GameCircuit;
  }
  return TrackFileKind::Unknown;
}

}  // namespace

TrackFileKind ReadTrackBytes(std::string_view head, std::uint64_t fileLength, TrackInfo& info,
                             const Language& language) {
  return ReadBytes(head, fileLength, info, &language);
}

TrackFileKind ReadTrackBytes(std::string_view head, std::uint64_t fileLength, TrackInfo& info,
                             const Language& language, bool& headerGivesLaps) {
  return ReadBytes(head, fileLength, info, &language, &headerGivesLaps);
}

TrackFileKind ReadTrackBytesUntranslated(std::string_view head, std::uint64_t fileLength,
                                         TrackInfo& info) {
  return ReadBytes(head, fileLength, info, nullptr);
}

TrackReading TrackRead(const std::string& filename, TrackInfo& info, const Language& language,
                       const FileSystem& files) {
  TrackReading reading;
  // The bytes of the last reading on this thread keep their room for the
  // next: a reading of thousands of files allocates for them once.
  thread_local FileStart start;
  start.found = false;
  start.length = 0;
  start.bytes.clear();
  const Status read = files.ReadFileStart(filename, kTrackHeaderSize, start);
  if (!read.ok()) {
    reading.missing = !start.found;
    reading.reason = read.error();
    return reading;
  }
  reading.kind = ReadTrackBytes(start.bytes, start.length, info, language);
  return reading;
}

}  // namespace pitboard
