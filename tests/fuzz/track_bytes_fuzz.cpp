// The circuit reader over any bytes: the kind follows the first bytes alone,
// a header's values come in their order and stop where the layout breaks,
// and a game circuit's texts come from its length.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "scratch_file.h"
#include "tracks/info_fields.h"
#include "tracks/track_reader.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// A field value no reading can give, since a read value never holds "|".
constexpr const char* kUntouched = "untouched|";

// A length that none of the game's circuit files has.
constexpr std::uint64_t kNoCircuitLength = 12345;

bool HasMarker(std::string_view head) {
  if (head.size() < 8) return false;
  for (std::size_t i = 0; i < 8; ++i)
    if (fuzz::UpperAscii(head[i]) != "#GP2INFO"[i]) return false;
  return true;
}

bool HasGameMark(std::string_view head) {
  if (head.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (head[i] != '\xCF' && head[i] != '\xEF') return false;
  return true;
}

TrackInfo Untouched() {
  return {kUntouched, kUntouched, kUntouched, kUntouched,
          kUntouched, kUntouched, kUntouched, kUntouched};
}

void CheckHeader(std::string_view head, const TrackInfo& info) {
  const std::string* fields[] = {&info.Name, &info.Country, &info.Editor,      &info.Author,
                                 &info.Year, &info.Event,   &info.Description, &info.Laps};
  // Values are stored in their order as they are found: the read ones come
  // first, and each is a value of the block, with no "|" in it.
  std::size_t read = 0;
  std::size_t bytes = 0;
  while (read < 8 && *fields[read] != kUntouched) {
    Check(fields[read]->find('|') == std::string::npos, "a header value holds a \"|\"");
    // A Laps that reads as 0 becomes "80", which may be longer than what
    // the block held: only its "|" is sure to be there.
    bytes += (read < 7 ? fields[read]->size() : 0) + 1;
    ++read;
  }
  for (std::size_t k = read; k < 8; ++k)
    Check(*fields[k] == kUntouched, "a value after the break of the layout was stored");
  // Values, their "|" and the skipped runs fit the 506 bytes of the block.
  constexpr std::size_t kSkips = 8 + 8 + 7 + 5 + 6 + 5 + 5;
  Check(bytes <= 506, "header values longer than the block");
  if (read == 8) {
    Check(bytes + kSkips <= 506, "a whole header longer than the block");
    Check(LapsNumber(info.Laps) != 0, "a Laps that reads as 0 was kept");
  }
  // A short file's missing bytes are zeros, and a zero never ends a value.
  if (read > 0) {
    std::string block(head.size() > 14 ? head.substr(14) : std::string_view());
    block.resize(506, '\0');
    Check(info.Name.size() < block.size() && block.compare(0, info.Name.size(), info.Name) == 0 &&
              block[info.Name.size()] == '|',
          "Name is not the block's bytes up to its first \"|\"");
  } else {
    Check(std::string_view(head.size() > 14 ? head.substr(14) : "").find('|') ==
              std::string_view::npos,
          "a block with a \"|\" gave no Name");
  }
}

// A value that plainly gives whole metres: digits alone, no leading zero,
// within bounds.
bool IsPlainMetres(const std::string& value) {
  return !value.empty() && value.size() <= 6 && value[0] != '0' &&
         value.find_first_not_of("0123456789") == std::string::npos &&
         std::stoul(value) <= kLongestLapMetres;
}

// The length is the value of the first "LengthMeters" pair that the
// pairs' reader finds, and only a number of whole metres within bounds.
void CheckLength(std::string_view head) {
  const std::optional<std::uint32_t> metres = InfoLengthMetres(head);
  const std::vector<InfoField> fields = ReadInfoFields(head);
  const std::string* value = InfoValue(fields, "LengthMeters");
  if (!metres) {
    Check(value == nullptr || !IsPlainMetres(*value), "a length in whole metres was not read");
    return;
  }
  Check(value != nullptr, "a length without its pair");
  Check(*metres >= 1 && *metres <= kLongestLapMetres, "a length out of bounds");
  const std::size_t first = value->find_first_not_of(" 0");
  const std::size_t last = value->find_last_not_of(' ');
  Check(first != std::string::npos &&
            value->substr(first, last - first + 1) == std::to_string(*metres),
        "a length that is not its value's number");
}

void CheckGameCircuit(std::uint64_t length, Edition edition, const TrackInfo& info) {
  const std::uint32_t laps = LapsNumber(info.Laps);
  Check(laps >= 44 && laps <= 83, "a game circuit with laps outside the table");
  Check(info.Laps == std::to_string(laps), "a game circuit's Laps is not a plain number");
  if (length == kNoCircuitLength) {
    Check(info.Name == "Unknown" && info.Country == "Unknown" && info.Year == "????",
          "a game circuit of no known length is not \"Unknown\"");
  }
  Check(info.Event == (edition == Edition::French ? "Formule 1" : "Formula 1"),
        "the Event of a game circuit does not follow the edition");
  Check(info.Description.rfind("Grand Prix ", 0) == 0,
        "the Description of a game circuit is no Grand Prix");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  // An empty dictionary: the names stay as the file gives them.
  const Language language{fuzz::EditionChoice(input.Byte()), fuzz::ScratchDictionary().path()};
  const std::uint8_t lengthChoice = input.Byte();
  const std::string_view head = input.Rest();
  // The file's length: a game circuit's, one of none of them, or its bytes'
  // (the reader sees at most the first 520 bytes of any file).
  const std::uint64_t length = lengthChoice == fuzz::kGameCircuitCount
                                   ? kNoCircuitLength
                                   : fuzz::GameCircuitLengthOr(lengthChoice, head.size());

  TrackInfo info = Untouched();
  const TrackFileKind kind = ReadTrackBytes(head, length, info, language);
  if (HasMarker(head)) {
    Check(kind == TrackFileKind::InfoHeader, "a marked file was not read as a header");
    CheckHeader(head.substr(0, kTrackHeaderSize), info);
    CheckLength(head);
  } else if (HasGameMark(head)) {
    Check(kind == TrackFileKind::GameCircuit, "a game mark was not read as a game circuit");
    CheckGameCircuit(length, language.edition, info);
  } else {
    Check(kind == TrackFileKind::Unknown, "a file of neither kind was recognised");
    Check(info == Untouched(), "a file of neither kind changed a field");
  }
  return 0;
}
