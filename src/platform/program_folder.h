#pragma once

#include <string>

namespace pitboard::platform {

// The folder of the running executable, without a trailing separator except
// at a drive's root.
std::string ProgramFolder();

}  // namespace pitboard::platform
