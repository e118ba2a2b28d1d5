#pragma once

#include <cstdint>
#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// Writes that read their bytes back: a file that holds anything else than
// what was written (a full disk, a failing medium) counts as a failure.

// Creates or replaces the file at path with data.
Status WriteFileVerified(FileSystem& files, const std::string& path, const std::string& data);

// Writes data at offset into the existing file at path.
Status WriteBytesVerified(FileSystem& files, const std::string& path, std::uint64_t offset,
                          const std::string& data);

}  // namespace pitboard
