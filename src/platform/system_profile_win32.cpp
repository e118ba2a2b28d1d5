#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h names its own GetProfileString (a macro for GetProfileStringA),
// which would rename ours.
#undef GetProfileString

#include <algorithm>

#include "platform/profile_string.h"

namespace pitboard::platform {

// The system's own profile-string service reads the dictionary on Windows.
std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path) {
  // The service takes a 32-bit size; with no room at all it must not touch
  // the buffer, so it is not asked.
  if (size == 0) return 0;
  const auto room = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  return GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer, room,
                                  path.c_str());
}

}  // namespace pitboard::platform
