#pragma once

#include <cstddef>
#include <string>

#include "platform/status.h"

namespace pitboard::platform {

// Both functions copy the value of key in section of the profile (INI) file
// at path, or defaultValue when there is none, into buffer (size characters,
// zero-terminated, cut to size - 1) and return the number of characters
// before the terminating zero.

// The system's profile-string service: GetPrivateProfileStringA on Windows,
// OwnProfileString elsewhere and in a program whose code page is UTF-8,
// where the system's service would read the file's single bytes as UTF-8.
// Inside an operation (OperationScope) the file is read once (our reader)
// or each request asked once (the system's), so that the operation sees one
// state of the file; outside, every call reads it.
std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path);

// Whether the profile file at path can be read: ok when it is read or
// missing, the reason when it is there but cannot be read, where the
// lookups above find nothing. In an operation, of the same reading as
// GetProfileString's lookups where our reader serves them.
Status ProfileFileStatus(const std::string& path);

// Our own reader as the profile-string service, and the readability of a
// file as it sees it: in an operation each file is read once.
std::size_t OwnProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path);
Status OwnProfileFileStatus(const std::string& path);

// Our own reader, which follows the rules of the Windows service as far as
// the dictionary needs them; available on every system. Every call reads the
// file afresh.
std::size_t ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, char* buffer, std::size_t size,
                              const std::string& path);

}  // namespace pitboard::platform
