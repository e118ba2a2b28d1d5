#include <array>
#include <string>
#include <string_view>

#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/info_card.h"
#include "tracks/circuit_facts.h"
#include "tracks/track_reader.h"

namespace pitboard::cli {
namespace {

constexpr std::array<std::string_view, 8> kLabelCaptions = {
    "Name: ", "Country: ", "Editor: ", "Author: ", "Year: ", "Event: ", "Description: ", "Laps: ",
};

}  // namespace

int RunInfo(CommandContext& context) {
  if (context.operands.empty()) UsageError("info needs at least one circuit file");
  if (context.arguments.Has(kOptEdition) && context.arguments.Has(kOptGame))
    UsageError("give either --edition or --game, not both");

  Language language;
  language.edition = context.arguments.Has(kOptGame)
                         ? OpenGame(context.arguments.Value(kOptGame), context).GameEdition
                         : EditionOption(context);
  language.dictionaryPath = DictionaryPath(context);

  const TrackDataDepth depth =
      context.arguments.Has(kOptTrack) ? TrackDataDepth::Verdict : TrackDataDepth::None;
  int status = kExitSuccess;
  bool firstShown = true;
  // Kept from file to file for their room only: every file is read into
  // empty fields, never with another's.
  TrackInfo info;
  CircuitFacts facts;
  FileStart start;
  Line line;
  std::string converted;  // a label that DosToWin changes
  for (const std::string& file : context.operands) {
    EmptyFields(info);
    // One reading of each file: of its start alone for the labels and the
    // pairs, of the whole file for its track data when asked.
    ReadCircuitFacts(file, info, language, context.files, depth, facts, start);
    const TrackReading& reading = facts.reading;
    switch (reading.kind) {
      case TrackFileKind::Unreadable:
        context.terminal.Message(file + ": " + reading.reason);
        status = kExitFailure;
        continue;
      case TrackFileKind::Unknown:
        context.terminal.Message(file +
                                 ": not a circuit file (neither a #GP2INFO header nor a circuit "
                                 "of the game)");
        status = kExitFailure;
        continue;
      case TrackFileKind::InfoHeader:
      case TrackFileKind::GameCircuit:
        break;
    }
    if (!firstShown) context.terminal.Add(line.Clear());
    firstShown = false;
    for (std::size_t i = 0; i < kLabelCaptions.size(); ++i)
      context.terminal.Add(line.Clear().Own(kLabelCaptions[i])
                           << CircuitText{InformationLabel(info, i, converted)});
    AddCardLines(facts, context.terminal, line);
  }
  return status;
}

}  // namespace pitboard::cli
