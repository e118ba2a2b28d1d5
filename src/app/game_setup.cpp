/*
 * Finds the game's folder at start-up or on the player's command, and readies the two folders that
 * go with it. The settings store links the steps: a chosen folder is saved there, and the search
 * reads it back and accepts it only if it holds gp2.exe. The folder found is then opened into the
 * caller's GameFolder, from which the circuits and trackset paths are derived.
 */
#include "app/game_setup.h"

#include "platform/paths.h"

namespace pitboard {
namespace {

constexpr const char* kExeFilter = "gp2.exe|gp2.exe";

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
  // A folder that exists ends the matter silently, so the copying advice appears only when the
  // folder has just been created.
  if (DirExists(folder, services.files)) return;
  const Status created = services.files.CreateFolder(folder);
  if (!created.ok()) {
    services.messages.Show(
        "The folder " + folder + " could not be created: " + created.error() + ".",
        MessageStyle::kExclamation, kInstallationTitle);
    return;
  }
  services.messages.Show(message, MessageStyle::kInformation, kInstallationTitle);
}

}  // namespace

FileDialogSettings StartupExeDialog() {
  FileDialogSettings settings;
  settings.filter = kExeFilter;
  settings.initialFolder = platform::InitialBrowseFolder();
  return settings;
}

FileDialogSettings GameLocationDialog() {
  FileDialogSettings settings;
  settings.flags = DialogFlags::kHideReadOnly;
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
    services.messages.Show(kGameNotFound, MessageStyle::kOk, kApplicationTitle);
    GameDir = FolderOfChosenExe(services.dialogs.ShowOpen(dialog), GameDir);
    // The next turn reads this value back and tests it like any stored folder, so a wrong choice
    // brings the message again.
    StoreGameDir(services.settings, GameDir);
  }
}

void StartPitboard(GameFolder& game, GameFolderServices& services,
                   const FileDialogSettings& dialog) {
  // The edition held so far is passed in before game is overwritten; the paths below need the new
  // GameDir, so they come after.
  game = OpenGameFolder(ScanGP2(services, dialog), game.GameEdition, services.files).game;
  const std::string tracksetDir = TracksetDirIn(game.GameDir);
  EnsureFolder(CircuitsDirIn(game.GameDir), kCopyCircuits, services);
  EnsureFolder(tracksetDir, CopyTracksMessage(tracksetDir), services);
}

void ChooseGameLocation(GameFolder& game, GameFolderServices& services) {
  const FileDialogSettings dialog = GameLocationDialog();
  game.GameDir = FolderOfChosenExe(services.dialogs.ShowOpen(dialog), game.GameDir);
  // Must come before StartPitboard, which takes the folder from the settings and not from game;
  // without it the search would return the folder stored earlier.
  StoreGameDir(services.settings, game.GameDir);
  StartPitboard(game, services, dialog);
}

}  // namespace pitboard
