#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::platform {

// The entries of the folder at path (a path text, as NativePath takes it)
// but "." and "..", in the system's order, each with its kind and whether
// it is hidden as the listing itself tells them: the type of each entry
// (Linux and most file systems give it), the attributes on Windows. An
// entry is examined on its own only where the listing cannot tell: a link,
// followed to see whether it leads to a folder, or a file system that gives
// no type. Nothing when the folder cannot be listed, or stops answering
// half-way, as a part of it would pass for the whole.
std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& path);

}  // namespace pitboard::platform
