#pragma once

#include <cstddef>
#include <string>

namespace pitboard::platform {

// The system's profile-string service (GetPrivateProfileStringA on Windows,
// a reader of our own that follows its rules elsewhere): copies the value of
// key in section of the profile file at path, or defaultValue when there is
// none, into buffer (size characters, zero-terminated, cut to size - 1) and
// returns the number of characters before the terminating zero.
std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer,
                             std::size_t size, const std::string& path);

}  // namespace pitboard::platform
