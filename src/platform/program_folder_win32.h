#pragma once

#include <string>

namespace pitboard::platform {

// The folder of a program file's full Windows path: everything before the
// last backslash, which is kept only at a drive's root ("C:\"); "." for a
// bare file name.
std::string FolderOfProgramFile(const std::string& programFile);

}  // namespace pitboard::platform
