#include "files/registration.h"

#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard {

void RegisterLinkIn(const std::string& programFolder, const std::string& dataFolder,
                    FileSystem& files, ProgramStarter& starter) {
  if (programFolder.empty()) return;
  if constexpr (platform::kHasRegistryEditor) {
    RegisterWithRegistryEditor(programFolder, files, starter);
  } else {
    RegisterWithDesktop(dataFolder, platform::JoinPath(programFolder, "pitboard"), files, starter);
  }
}

void RegisterLink(FileSystem& files, ProgramStarter& starter) {
  RegisterLinkIn(platform::ProgramFolder(), platform::UserDataFolder(), files, starter);
}

}  // namespace pitboard
