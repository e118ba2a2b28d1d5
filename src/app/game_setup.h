#pragma once

#include <string>

#include "app/user_prompts.h"
#include "game/game_folder.h"
#include "platform/file_system.h"

namespace pitboard {

// Where the game folder is remembered.
inline constexpr const char* kSettingsApplication = "Pitboard";
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kSettingsGameDirKey = "GPDir";

// The services that finding the game needs from the window.
struct GameFolderServices {
  FileSystem& files;
  SettingsStore& settings;
  MessageBoxService& messages;
  FileDialogService& dialogs;
};

// The dialog settings of the start-up search and of "&GP2 Location".
FileDialogSettings StartupExeDialog();
FileDialogSettings GameLocationDialog();

// Reads the stored game folder and, until it holds gp2.exe, says that GP2
// was not found and asks for it with dialog; returns the folder found.
std::string ScanGP2(GameFolderServices& services, const FileDialogSettings& dialog);

// Finds the game, detects its edition (kept as it was when the size matches
// no edition) and creates the circuits and trackset folders when missing,
// with their messages. game holds the result.
void StartPitboard(GameFolder& game, GameFolderServices& services,
                   const FileDialogSettings& dialog = StartupExeDialog());

// The "&GP2 Location" command: asks for gp2.exe, stores its folder, then
// runs StartPitboard again with the dialog of this command.
void ChooseGameLocation(GameFolder& game, GameFolderServices& services);

}  // namespace pitboard
