/*
 * Reads a track list and prints its paths one to a line, or writes a new list from the files named
 * on the command line. Making a list checks all its arguments before saving, so a usage error
 * leaves an existing list untouched.
 */
#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/track_list_reading.h"
#include "files/track_list.h"

namespace pitboard::cli {

int RunList(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("list needs exactly one track list");
  // The circuits' names play no part in the paths, so any edition will do.
  const Language language{Edition::English, DefaultDictionaryPath(context)};
  TrackInfo info;
  for (const std::string& path :
       ReadTrackListPaths(context.operands[0], language, info, context.files))
    context.terminal.Print(SystemText{path});
  return kExitSuccess;
}

int RunMakeList(CommandContext& context) {
  // This check must come first: with no operands, size() - 1 below would wrap around to a huge
  // number.
  if (context.operands.size() < 2) UsageError("make-list needs a track list and 1 to 16 files");
  if (context.operands.size() - 1 > static_cast<std::size_t>(kMaxTrackListEntries))
    UsageError("a track list holds at most 16 circuits");
  const std::string& listPath = context.operands[0];
  std::vector<std::string> paths;
  // Operand 0 is the list itself; the circuits start at 1 and keep the order given.
  for (std::size_t i = 1; i < context.operands.size(); ++i) {
    const std::string& file = context.operands[i];
    if (file.empty()) UsageError("an empty file name cannot be listed");
    // A relative name would depend on the folder the command was run in.
    paths.push_back(AbsolutePath(file));
  }
  const Status status = SaveTrackList(listPath, paths, context.files);
  if (!status.ok()) Refuse(status.error());  // names the file and the reason
  return kExitSuccess;
}

}  // namespace pitboard::cli
