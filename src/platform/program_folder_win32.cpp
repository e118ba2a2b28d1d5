#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include "platform/program_folder_win32.h"

#include <windows.h>

#include <string>

#include "platform/program_folder.h"

namespace pitboard::platform {

std::string FolderOfProgramFile(const std::string& programFile) {
  const std::size_t cut = programFile.find_last_of('\\');
  if (cut == std::string::npos) return ".";
  // "C:\pitboard.exe" lies in "C:\": "C:" alone would name the current
  // folder of drive C instead.
  if (cut > 0 && programFile[cut - 1] == ':') return programFile.substr(0, cut + 1);
  return programFile.substr(0, cut);
}

std::string ProgramFolder() {
  // The name is cut to the buffer without a word when it does not fit, so
  // the buffer grows until the whole name and its zero fit.
  std::string name(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return ".";
    if (length < name.size()) {
      name.resize(length);
      return FolderOfProgramFile(name);
    }
    if (name.size() >= 32768) return ".";  // longer than any Windows path
    name.resize(name.size() * 2);
  }
}

}  // namespace pitboard::platform
