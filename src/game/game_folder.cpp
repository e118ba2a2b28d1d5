#include "game/game_folder.h"

#include <cstdio>

#include "platform/paths.h"

namespace pitboard {

using platform::JoinPath;
using platform::kDirSep;

namespace {

constexpr const char* kExeName = "gp2.exe";
constexpr const char* kExeFilter = "gp2.exe|gp2.exe";
// The length of separator + "gp2.exe", cut from a chosen path to get its folder.
constexpr std::size_t kExeSuffixLength = 8;

constexpr const char* kGameNotFound = "GP2 was not found, please select the directory of the game.";
constexpr const char* kInstallationTitle = "Installation Information";
constexpr const char* kCopyCircuits =
    "You must copy the GP2\\CIRCUITS directory of your CD-ROM to your hard drive (don't copy "
    "the big TRACKDAT.BIN), then run the NOCDROM utils (can be found at Tarlo's GP2 Homepage).";

std::string CopyTracksMessage(const std::string& tracksetDir) {
  return "Please copy ALL your tracks (new and old) to the " + tracksetDir + " directory.";
}

std::string ReadStoredGameDir(SettingsStore& settings) {
  return settings.Read(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, "");
}

void StoreGameDir(SettingsStore& settings, const std::string& GameDir) {
  settings.Save(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, GameDir);
}

// Creates a missing folder and then tells the player what belongs in it. A
// folder that cannot be created (read-only media) is named with the system's
// reason instead, and start-up goes on without it.
void EnsureFolder(const std::string& folder, const std::string& message,
                  GameFolderServices& services) {
  if (DirExists(folder, services.files)) return;
  const Status created = services.files.CreateFolder(folder);
  if (!created.ok()) {
    services.messages.Show(
        "The folder " + folder + " could not be created: " + created.error() + ".",
        kMessageExclamation, kInstallationTitle);
    return;
  }
  services.messages.Show(message, kMessageInformation, kInstallationTitle);
}

}  // namespace

void AddDirSep(std::string& strPathName) {
  std::string trimmed = strPathName;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  if (trimmed.empty() || trimmed.back() != kDirSep) strPathName = trimmed + kDirSep;
}

bool DirExists(std::string strDirName, const FileSystem& files) {
  AddDirSep(strDirName);
  return !files.FindFirst(strDirName + "*.*").empty();
}

std::string F1CT(const std::string& GameDir, int Index) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", Index);
  return JoinPath(JoinPath(GameDir, "circuits"), std::string("f1ct") + number + ".dat");
}

std::string GameExePathIn(const std::string& GameDir) { return JoinPath(GameDir, kExeName); }

std::string FolderOfChosenExe(const std::string& chosen, const std::string& currentDir) {
  if (chosen.size() <= kExeSuffixLength) return currentDir;
  return chosen.substr(0, chosen.size() - kExeSuffixLength);
}

FileDialogSettings StartupExeDialog() {
  FileDialogSettings settings;
  settings.filter = kExeFilter;
  settings.initialFolder = platform::InitialBrowseFolder();
  return settings;
}

FileDialogSettings GameLocationDialog() {
  FileDialogSettings settings;
  settings.flags = 4;  // hide the read-only check box
  settings.title = "Select GP2 Path";
  settings.filter = kExeFilter;
  settings.initialFolder = platform::InitialBrowseFolder();
  return settings;
}

std::string ScanGP2(GameFolderServices& services, const FileDialogSettings& dialog) {
  // Only a folder that holds gp2.exe ends the search; cancelling asks again.
  for (;;) {
    std::string GameDir = ReadStoredGameDir(services.settings);
    if (!GameDir.empty() && services.files.IsFile(GameExePathIn(GameDir))) return GameDir;
    services.messages.Show(kGameNotFound, kMessageOk, kApplicationTitle);
    GameDir = FolderOfChosenExe(services.dialogs.ShowOpen(dialog), GameDir);
    StoreGameDir(services.settings, GameDir);
  }
}

void StartPitboard(GameFolder& game, GameFolderServices& services,
                   const FileDialogSettings& dialog) {
  game.GameDir = ScanGP2(services, dialog);
  game.GameExePath = GameExePathIn(game.GameDir);
  if (const auto size = services.files.FileLength(game.GameExePath)) {
    if (const auto edition = EditionFromExeSize(*size)) game.GameEdition = *edition;
  }
  const std::string circuitsDir = JoinPath(game.GameDir, "circuits");
  const std::string tracksetDir = JoinPath(circuitsDir, "trackset");
  EnsureFolder(circuitsDir, kCopyCircuits, services);
  EnsureFolder(tracksetDir, CopyTracksMessage(tracksetDir), services);
}

void ChooseGameLocation(GameFolder& game, GameFolderServices& services) {
  const FileDialogSettings dialog = GameLocationDialog();
  game.GameDir = FolderOfChosenExe(services.dialogs.ShowOpen(dialog), game.GameDir);
  StoreGameDir(services.settings, game.GameDir);
  StartPitboard(game, services, dialog);
}

}  // namespace pitboard
