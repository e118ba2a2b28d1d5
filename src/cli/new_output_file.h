#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard::cli {

// Writes data into a new file at path: refused when anything is there
// already (a file, a link, a folder), so that no output lands in a
// player's file or through a link. The bytes go into a spare file beside
// it first, onto the disk, and then take path's name in one step, so that
// a crash or a full disk never leaves part of a file at path; a spare that
// a failure leaves is removed.
Status WriteNewOutputFile(const std::string& path, const std::string& data, FileSystem& files);

}  // namespace pitboard::cli
