/*
 * Builds one line from argv: {"a.exe", "b c"} gives a.exe "b c", and an empty argv an empty line.
 */
#include "platform/program_starter.h"

namespace pitboard::platform {

std::string WindowsCommandLine(const std::vector<std::string>& argv) {
  std::string line;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    if (i == 0) {
      line = argv[0];
    } else {
      line += " \"" + argv[i] + "\"";
    }
  }
  return line;
}

}  // namespace pitboard::platform
