/*
 * Parses the whole file for a single lookup and keeps nothing, so each call with a usable buffer
 * sees the file as it is then.
 */
#include "platform/profile_string.h"

#include "platform/profile_index.h"

namespace pitboard::platform {

std::size_t ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, char* buffer, std::size_t size,
                              const std::string& path) {
  if (buffer == nullptr || size == 0) return 0;
  return ProfileIndex::Read(path).GetString(section, key, defaultValue, buffer, size);
}

}  // namespace pitboard::platform
