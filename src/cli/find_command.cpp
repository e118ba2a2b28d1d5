#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalog/circuit_cache.h"
#include "catalog/circuit_search.h"
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/json_text.h"
#include "game/game_folder.h"
#include "platform/paths.h"
#include "platform/system_text.h"
#include "tracks/length_text.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

// The columns of the table, and the keys of --json; the length is a
// number of metres there (null when unknown), and "5,057 m" in the table.
constexpr std::size_t kColumnCount = 7;
constexpr std::size_t kLengthColumn = 4;
constexpr std::array<const char*, kColumnCount> kHeadings = {"Name",   "Country", "Year", "Laps",
                                                             "Length", "Author",  "File"};
constexpr std::array<const char*, kColumnCount> kJsonKeys = {"name",   "country", "year", "laps",
                                                             "length", "author",  "file"};

using Row = std::array<std::string, kColumnCount>;

// A text in UTF-8, as the terminal escapes it when it writes the table's
// line; --json carries it escaped so.
std::string Plain(const Line& text) { return text.utf8(); }

// A found circuit's texts as the tool shows them; its file as a path below
// the root.
Row RowOf(const CircuitSearch& search, const FoundCircuit& circuit) {
  std::string file = search.FolderBelowRoot(circuit);
  if (!file.empty()) file += platform::kDirSep;
  file += circuit.FileName();
  const std::optional<std::uint32_t> metres = circuit.LengthMetres();
  return {Plain(CircuitText{circuit.Name()}),
          Plain(CircuitText{circuit.Country()}),
          Plain(CircuitText{circuit.Year()}),
          Plain(CircuitText{circuit.Laps()}),
          metres ? MetresText(*metres) : std::string(),
          Plain(CircuitText{circuit.Author()}),
          Plain(SystemText{file})};
}

Line TableLine(const Row& cells, const std::array<std::size_t, kColumnCount>& widths) {
  std::string line;
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    line += cells[column];
    if (column + 1 < kColumnCount)
      line += std::string(widths[column] - ShownWidth(cells[column]) + 2, ' ');
  }
  return Line().Own(line);
}

// The table, a line at a time: a row's texts are made once to measure the
// columns and again to be written, so that no copy of all the rows is held.
void WriteTable(const CircuitSearch& search, Terminal& terminal) {
  Row headings;
  std::array<std::size_t, kColumnCount> widths{};
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    headings[column] = kHeadings[column];
    widths[column] = ShownWidth(headings[column]);
  }
  for (const FoundCircuit& circuit : search.circuits) {
    const Row row = RowOf(search, circuit);
    for (std::size_t column = 0; column < kColumnCount; ++column)
      widths[column] = std::max(widths[column], ShownWidth(row[column]));
  }
  terminal.Print(TableLine(headings, widths));
  for (const FoundCircuit& circuit : search.circuits)
    terminal.Print(TableLine(RowOf(search, circuit), widths));
}

void WriteJson(const CircuitSearch& search, Terminal& terminal) {
  std::string out = "[";
  bool first = true;
  for (const FoundCircuit& circuit : search.circuits) {
    const Row row = RowOf(search, circuit);
    std::string object = first ? "\n  {" : ",\n  {";
    first = false;
    const std::optional<std::uint32_t> metres = circuit.LengthMetres();
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      object += JsonString(kJsonKeys[column]) + ": ";
      if (column == kLengthColumn) {
        object += metres ? std::to_string(*metres) : std::string("null");
      } else {
        object += JsonString(EscapeControlCharacters(row[column]));
      }
      object += ", ";
    }
    object += "\"path\": " +
              JsonString(EscapeControlCharacters(Plain(SystemText{search.PathOf(circuit)}))) + "}";
    out += object;
  }
  out += first ? "]" : "\n]";
  terminal.PrintJson(out);
}

}  // namespace

int RunFind(CommandContext& context) {
  const Arguments& arguments = context.arguments;
  if (!arguments.Has(kOptIn) && !arguments.Has(kOptGame))
    UsageError("find needs the folder to search: --in FOLDER, or --game DIR for its trackset");
  if (arguments.Has(kOptEdition) && arguments.Has(kOptGame))
    UsageError("give either --edition or --game, not both");

  SearchRequest request;
  if (arguments.Has(kOptGame)) {
    const GameFolder game = OpenGame(arguments.Value(kOptGame), context);
    request.root = TracksetDirIn(game.GameDir);
    request.language.edition = game.GameEdition;
  } else {
    request.language.edition = EditionOption(context);
  }
  if (arguments.Has(kOptIn)) request.root = arguments.Value(kOptIn);
  if (request.root.empty()) UsageError("--in needs a folder");
  request.language.dictionaryPath = DictionaryPath(context);
  request.cachePath = CircuitCachePath();

  // The words to find, as typed: "find suzuka 1998" needs no quotes.
  std::string text;
  for (const std::string& operand : context.operands) {
    if (!text.empty()) text += ' ';
    text += operand;
  }
  request.only = SearchQuery(platform::SystemTextToUtf8(text));

  const CircuitSearch search = SearchCircuits(request, context.files, nullptr, nullptr);
  if (!search.status.ok()) Refuse(request.root + ": " + search.status.error());
  for (const SkippedFolder& skipped : search.skipped)
    context.terminal.Message(skipped.path + ": " + skipped.reason + " (skipped)");

  // The search kept only the circuits that hold the words.
  if (arguments.Has(kOptJson)) {
    WriteJson(search, context.terminal);
  } else if (!search.circuits.empty()) {
    WriteTable(search, context.terminal);
  }
  // As find(1) does: what could be read is shown, and a folder that could
  // not be read makes the status a failure.
  return search.skipped.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace pitboard::cli
