#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "tracks/track_reader.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

constexpr std::array<std::string_view, 8> kLabelCaptions = {
    "Name: ", "Country: ", "Editor: ", "Author: ", "Year: ", "Event: ", "Description: ", "Laps: ",
};

constexpr std::size_t CaptionBytes() {
  std::size_t bytes = 0;
  for (const std::string_view caption : kLabelCaptions) bytes += caption.size();
  return bytes;
}

// One file's lines, written at the end of shown at once: its labels, each
// after its caption and before its line end, and the blank line between
// two files where another came before.
void AppendLines(std::string& shown, const std::array<std::string_view, 8>& labels,
                 bool afterAnother) {
  // Room for the most they can take, then cut to what they took.
  std::size_t room = CaptionBytes() + labels.size() + 1;
  for (const std::string_view label : labels) room += kShownBytesPerByte * label.size();
  const std::size_t start = shown.size();
  shown.resize(start + room);
  char* out = shown.data() + start;
  if (afterAnother) *out++ = '\n';
  for (std::size_t i = 0; i < labels.size(); ++i) {
    std::memcpy(out, kLabelCaptions[i].data(), kLabelCaptions[i].size());
    out = WriteShownText(out + kLabelCaptions[i].size(), labels[i]);
    *out++ = '\n';
  }
  shown.resize(static_cast<std::size_t>(out - shown.data()));
}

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

  int status = kExitSuccess;
  bool firstShown = true;
  // The lines of many files, written at once; what is waiting goes out
  // before any message, so that the two streams still read in order where
  // they meet (a terminal).
  constexpr std::size_t kShownBatch = 64 * 1024;
  std::string shown;
  auto writeShown = [&] {
    context.out << shown;
    shown.clear();
  };
  auto fail = [&](const std::string& message) {
    writeShown();
    PrintMessage(context.err, message);
    status = kExitFailure;
  };
  // Kept from file to file for their room only: every file is read into
  // empty fields, never with another's.
  TrackInfo info;
  std::array<std::string, 8> converted;  // the labels that DosToWin changes
  std::array<std::string_view, 8> labels;
  for (const std::string& file : context.operands) {
    EmptyFields(info);
    const TrackReading reading = TrackRead(file, info, language, context.files);
    switch (reading.kind) {
      case TrackFileKind::Unreadable:
        fail(file + ": " + reading.reason);
        continue;
      case TrackFileKind::Unknown:
        fail(file +
             ": not a circuit file (neither a #GP2INFO header nor a circuit "
             "of the game)");
        continue;
      case TrackFileKind::InfoHeader:
      case TrackFileKind::GameCircuit:
        break;
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i] = InformationLabel(info, i, converted[i]);
    AppendLines(shown, labels, !firstShown);
    firstShown = false;
    if (shown.size() >= kShownBatch) writeShown();
  }
  writeShown();
  return status;
}

}  // namespace pitboard::cli
