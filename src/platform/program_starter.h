#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/status.h"

namespace pitboard {

// Starts another program in a normal window without waiting for it.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // argv[0] is the program; the other arguments are passed as they are.
  virtual Status Start(const std::vector<std::string>& argv) = 0;
};

namespace platform {

// True on systems with the Windows registry editor, where file types are
// registered through a registry script.
#ifdef _WIN32
inline constexpr bool kHasRegistryEditor = true;
#else
inline constexpr bool kHasRegistryEditor = false;
#endif

// The command line that Windows gets for argv: the program as it is, then
// each argument in double quotes, separated by blanks.
std::string WindowsCommandLine(const std::vector<std::string>& argv);

std::unique_ptr<ProgramStarter> MakeProgramStarter();

}  // namespace platform
}  // namespace pitboard
