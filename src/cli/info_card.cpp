#include "cli/info_card.h"

#include <string_view>

#include "platform/ascii.h"
#include "tracks/length_text.h"

namespace pitboard::cli {
namespace {

// The keys whose values the eight labels show already (Created as the
// Editor).
constexpr std::string_view kLabelKeys[] = {"Name", "Country", "Created", "Author",
                                           "Year", "Event",   "Desc",    "Laps"};

// A text cut short or made by hand may hold many pairs; the card shows no
// more than a screenful.
constexpr std::size_t kMaxOtherPairs = 32;

bool ShownByLabels(std::string_view key) {
  for (const std::string_view label : kLabelKeys)
    if (platform::EqualIgnoringAsciiCase(key, label)) return true;
  return false;
}

}  // namespace

void AddCardLines(const CircuitFacts& facts, Terminal& terminal, Line& line) {
  std::size_t others = 0;
  for (const InfoField& field : facts.fields) {
    if (ShownByLabels(field.key) || others++ == kMaxOtherPairs) continue;
    terminal.Add(line.Clear() << CircuitText{field.key} << ": " << CircuitText{field.value});
  }
  if (facts.data.walked)
    terminal.Add(line.Clear().Own("Length: ").Own(MetresText(facts.data.lapMetres)));
  if (facts.data.verdict == TrackVerdict::BadStructure ||
      facts.data.verdict == TrackVerdict::WrongChecksum)
    terminal.Add(line.Clear().Own("Track: ").Own(TrackVerdictText(facts.data)));
}

}  // namespace pitboard::cli
