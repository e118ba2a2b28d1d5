#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tracks/edition.h"

namespace pitboard {

// The game that Pitboard works on.
struct GameFolder {
  std::string GameDir;
  std::string GameExePath;
  Edition GameEdition = Edition::English;
};

// What opening a game folder found of its gp2.exe.
struct OpenedGameFolder {
  // The folder, its gp2.exe path and the edition: the one of the size of
  // gp2.exe when it is one of the five, else the edition given.
  GameFolder game;
  // gp2.exe is there as a file.
  bool exeFound = false;
  // Nothing when there is no gp2.exe or its size cannot be read.
  std::optional<std::uint64_t> exeSize;
  // The size of gp2.exe is that of one of the five editions.
  bool editionKnown = false;
};

// Opens the game in GameDir: the one place where the edition is taken from
// the size of gp2.exe. previous is kept when the size names no edition.
OpenedGameFolder OpenGameFolder(const std::string& GameDir, Edition previous,
                                const FileSystem& files);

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

// GameDir + separator + "circuits", and its "trackset" folder.
std::string CircuitsDirIn(const std::string& GameDir);
std::string TracksetDirIn(const std::string& GameDir);

// The folder of a chosen gp2.exe: the name without its last 8 characters
// (separator + "gp2.exe") when it is longer than 8 characters, otherwise
// currentDir unchanged (a cancelled dialog gives an empty name).
std::string FolderOfChosenExe(const std::string& chosen, const std::string& currentDir);

}  // namespace pitboard
