/*
 * Turns the system's bit mask of drives into root paths, in letter order.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/drives.h"

namespace pitboard::platform {

std::vector<std::string> DriveRoots() {
  std::vector<std::string> roots;
  const DWORD drives = GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    // Bit 0 is A, so a mask of 4 gives only "C:\".
    if ((drives & (DWORD{1} << letter)) != 0)
      roots.push_back(std::string(1, static_cast<char>('A' + letter)) + ":\\");
  }
  return roots;
}

}  // namespace pitboard::platform
