#include <array>

#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/info_card.h"
#include "tracks/circuit_facts.h"
#include "tracks/track_reader.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

constexpr std::array<const char*, 8> kLabelCaptions = {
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
  std::string shown;  // one file's lines, written at once
  for (const std::string& file : context.operands) {
    TrackInfo info;  // each file on its own, never with another's fields
    // One reading of each file: of its start alone for the labels and the
    // pairs, of the whole file for its track data when asked.
    const CircuitFacts facts = ReadCircuitFacts(file, info, language, context.files, depth);
    const TrackReading& reading = facts.reading;
    switch (reading.kind) {
      case TrackFileKind::Unreadable:
        PrintMessage(context.err, file + ": " + reading.reason);
        status = kExitFailure;
        continue;
      case TrackFileKind::Unknown:
        PrintMessage(context.err,
                     file +
                         ": not a circuit file (neither a #GP2INFO header nor a circuit "
                         "of the game)");
        status = kExitFailure;
        continue;
      case TrackFileKind::InfoHeader:
      case TrackFileKind::GameCircuit:
        break;
    }
    shown.clear();
    if (!firstShown) shown += '\n';
    firstShown = false;
    const auto labels = InformationLabels(info);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      shown += kLabelCaptions[i];
      shown += ShownText(labels[i]);
      shown += '\n';
    }
    shown += CardLines(facts);
    context.out << shown;
  }
  return status;
}

}  // namespace pitboard::cli
