#pragma once

#include <cstddef>
#include <string>

namespace pitboard::platform {

// Both functions copy the value of key in section of the profile (INI) file
// at path, or defaultValue when there is none, into buffer (size characters,
// zero-terminated, cut to size - 1) and return the number of characters
// before the terminating zero.

// The system's profile-string service: GetPrivateProfileStringA on Windows,
// ReadProfileString elsewhere.
std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path);

// Our own reader, which follows the rules of the Windows service as far as
// the dictionary needs them; available on every system.
std::size_t ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, char* buffer, std::size_t size,
                              const std::string& path);

}  // namespace pitboard::platform
