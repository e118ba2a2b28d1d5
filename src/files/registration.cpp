#include "files/registration.h"

#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard {

void RegisterLink(FileSystem& files, ProgramStarter& starter) {
  const std::string programFolder = platform::ProgramFolder();
  if (programFolder.empty()) return;
  if constexpr (platform::kHasRegistryEditor) {
    RegisterWithRegistryEditor(programFolder, files, starter);
  } else {
    RegisterWithDesktop(platform::UserDataFolder(), platform::JoinPath(programFolder, "pitboard"),
                        files, starter);
  }
}

}  // namespace pitboard
