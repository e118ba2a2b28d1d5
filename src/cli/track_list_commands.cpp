#include <filesystem>
#include <system_error>

#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/track_list_reading.h"
#include "files/track_list.h"
#include "platform/program_folder.h"

namespace pitboard::cli {
namespace {

// A relative path is put after the current folder, and nothing more: links
// and ".." stay as the player wrote them, as paths do everywhere in the
// game's files (the library's absolute() would resolve ".." on Windows).
std::string AbsolutePath(const std::string& file) {
  const std::filesystem::path path(file);
  if (path.is_absolute()) return file;
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error) Refuse(file + ": cannot be made absolute: " + error.message());
  return (current / path).string();
}

}  // namespace

int RunList(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("list needs exactly one track list");
  // The circuits' names play no part in the paths, so any edition will do.
  const Language language{Edition::English, DictionaryPathIn(platform::ProgramFolder())};
  TrackInfo info;
  for (const std::string& path :
       ReadTrackListPaths(context.operands[0], language, info, context.files))
    context.out << path << '\n';
  return kExitSuccess;
}

int RunMakeList(CommandContext& context) {
  if (context.operands.size() < 2) UsageError("make-list needs a track list and 1 to 16 files");
  if (context.operands.size() - 1 > static_cast<std::size_t>(kMaxTrackListEntries))
    UsageError("a track list holds at most 16 circuits");
  const std::string& listPath = context.operands[0];
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < context.operands.size(); ++i) {
    const std::string& file = context.operands[i];
    if (file.empty()) UsageError("an empty file name cannot be listed");
    paths.push_back(AbsolutePath(file));
  }
  const Status status = SaveTrackList(listPath, paths, context.files);
  if (!status.ok()) Refuse(status.error());  // names the file and the reason
  return kExitSuccess;
}

}  // namespace pitboard::cli
