#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/map_svg.h"
#include "cli/output_file.h"
#include "tracks/circuit_facts.h"
#include "tracks/code_page.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {

int RunMap(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("map needs exactly one circuit file");
  if (!context.arguments.Has(kOptOutput)) UsageError("map needs -o OUT.svg, the file to write");
  const std::string& file = context.operands[0];
  const std::string output = context.arguments.Value(kOptOutput);

  TrackInfo info;
  const Language language{Edition::English, DefaultDictionaryPath(context)};
  const CircuitFacts facts = ReadCircuitFacts(file, info, language, context.files);
  if (facts.reading.kind == TrackFileKind::Unreadable) Refuse(file + ": " + facts.reading.reason);
  if (!facts.data.walked) Refuse(file + ": no map can be drawn: " + TrackVerdictText(facts.data));

  // The title is escaped as every shown text is; the drawing quotes it for
  // the SVG itself.
  const std::string title =
      EscapeControlCharacters(info.Name.empty() ? Line(SystemText{file}).utf8()
                                                : Line(CircuitText{DosToWin(info.Name)}).utf8());
  const Status written = WriteOutputFile(output, TrackMapSvg(facts.data, title), context.files);
  if (!written.ok()) Refuse(written.error());
  // A map of a file that GP2 would refuse is drawn, and the refusal said.
  if (facts.data.verdict != TrackVerdict::Accepted)
    context.terminal.Message(file + ": " + TrackVerdictText(facts.data));
  return kExitSuccess;
}

}  // namespace pitboard::cli
