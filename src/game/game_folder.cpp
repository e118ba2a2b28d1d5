/*
 * Builds the paths inside a game folder and finds out which edition lies there. OpenGameFolder
 * goes from the path to the file, its size and its edition, and returns at the first step that
 * fails, so the fields filled by then show how far it came. The path builders rest on one another
 * and ask nothing of the file system.
 */
#include "game/game_folder.h"

#include <cstdio>

#include "game/patch_layout.h"
#include "platform/paths.h"

namespace pitboard {

using platform::JoinPath;
using platform::kDirSep;

namespace {

constexpr const char* kExeName = "gp2.exe";
// The length of separator + "gp2.exe", cut from a chosen path to get its folder.
constexpr std::size_t kExeSuffixLength = 8;

}  // namespace

OpenedGameFolder OpenGameFolder(const std::string& GameDir, Edition previous,
                                const FileSystem& files) {
  OpenedGameFolder opened;
  opened.game.GameDir = GameDir;
  opened.game.GameExePath = GameExePathIn(GameDir);
  // Set before the checks, so that both early returns below still hand back the caller's edition.
  opened.game.GameEdition = previous;
  opened.exeFound = files.IsFile(opened.game.GameExePath);
  if (!opened.exeFound) return opened;
  opened.exeSize = files.FileLength(opened.game.GameExePath);
  if (!opened.exeSize) return opened;
  if (const auto edition = EditionFromExeSize(*opened.exeSize)) {
    opened.game.GameEdition = *edition;
    opened.editionKnown = true;
  }
  return opened;
}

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
  return JoinPath(CircuitsDirIn(GameDir), std::string("f1ct") + number + ".dat");
}

std::string GameExePathIn(const std::string& GameDir) { return JoinPath(GameDir, kExeName); }

std::string CircuitsDirIn(const std::string& GameDir) { return JoinPath(GameDir, "circuits"); }

std::string TracksetDirIn(const std::string& GameDir) {
  return JoinPath(CircuitsDirIn(GameDir), "trackset");
}

std::string FolderOfChosenExe(const std::string& chosen, const std::string& currentDir) {
  if (chosen.size() <= kExeSuffixLength) return currentDir;
  // Cut by count: "C:\GP2\gp2.exe" has 14 characters, which leaves the 6 of "C:\GP2".
  return chosen.substr(0, chosen.size() - kExeSuffixLength);
}

}  // namespace pitboard
