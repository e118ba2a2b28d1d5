#include "game/game_folder.h"

#include <cstdio>

#include "platform/paths.h"

namespace pitboard {

using platform::JoinPath;
using platform::kDirSep;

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

std::string GameExePathIn(const std::string& GameDir) { return JoinPath(GameDir, "gp2.exe"); }

}  // namespace pitboard
