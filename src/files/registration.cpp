#include "files/registration.h"

#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard {

bool RegisteredByPackage(const std::string& programFolder,
                         const platform::InstalledLayout& installed, const FileSystem& files) {
  // A program started from a build folder or an unpacked copy registers
  // itself, even where the package is installed too: the types the package
  // registered start the package's program, not this one.
  if (installed.programFolder.empty() || installed.mimeTypesFile.empty()) return false;
  // The package's types file takes one look, the folders' comparison
  // several: where the package is not installed, no folders are compared.
  return files.IsFile(installed.mimeTypesFile) &&
         files.SameFile(programFolder, installed.programFolder);
}

void RegisterLinkIn(const std::string& programFolder, const std::string& dataFolder,
                    const platform::InstalledLayout& installed, FileSystem& files,
                    ProgramStarter& starter) {
  if (programFolder.empty() || RegisteredByPackage(programFolder, installed, files)) return;
  if constexpr (platform::kHasRegistryEditor) {
    RegisterWithRegistryEditor(programFolder, files, starter);
  } else {
    RegisterWithDesktop(dataFolder, platform::JoinPath(programFolder, "pitboard"), files, starter);
  }
}

void RegisterLink(FileSystem& files, ProgramStarter& starter) {
  RegisterLinkIn(platform::ProgramFolder(), platform::UserDataFolder(), platform::PackageLayout(),
                 files, starter);
}

}  // namespace pitboard
