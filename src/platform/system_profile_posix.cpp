#include "platform/profile_string.h"

namespace pitboard::platform {

// This system has no profile-string service of its own; our reader stands
// in, reading each file once in an operation.

Status ProfileFileStatus(const std::string& path) { return OwnProfileFileStatus(path); }

std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path) {
  return OwnProfileString(section, key, defaultValue, buffer, size, path);
}

}  // namespace pitboard::platform
