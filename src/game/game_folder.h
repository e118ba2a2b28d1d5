#pragma once

#include <string>

#include "game/edition.h"
#include "platform/file_system.h"
#include "platform/user_prompts.h"

namespace pitboard {

// Where the game folder is remembered.
inline constexpr const char* kSettingsApplication = "Pitboard";
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kSettingsGameDirKey = "GPDir";

// The game that Pitboard works on.
struct GameFolder {
  std::string GameDir;
  std::string GameExePath;
  Edition GameEdition = Edition::English;
};

// The services that finding the game needs from the window.
struct GameFolderServices {
  FileSystem& files;
  SettingsStore& settings;
  MessageBoxService& messages;
  FileDialogService& dialogs;
};

// Adds the separator to strPathName unless, with trailing blanks removed,
// it already ends in one; an empty text becomes the separator alone.
void AddDirSep(std::string& strPathName);

// True when the folder can be searched and holds at least one entry ("."
// counts); any failure reads as false.
bool DirExists(std::string strDirName, const FileSystem& files);

// GameDir + "circuits" + "f1ct" + two-digit Index + ".dat", joined with the
// separator.
std::string F1CT(const std::string& GameDir, int Index);

// GameDir + separator + "gp2.exe".
std::string GameExePathIn(const std::string& GameDir);

// The folder of a chosen gp2.exe: the name without its last 8 characters
// (separator + "gp2.exe") when it is longer than 8 characters, otherwise
// currentDir unchanged (a cancelled dialog gives an empty name).
std::string FolderOfChosenExe(const std::string& chosen, const std::string& currentDir);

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
