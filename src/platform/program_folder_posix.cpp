#include <filesystem>
#include <system_error>

#include "platform/program_folder.h"

namespace pitboard::platform {

std::string ProgramFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  // The kernel names the running executable; argv[0] may be relative or a
  // name found through PATH, and the current folder may be anywhere.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // Without /proc the folder we were started from is the best guess left.
  if (error || !program.has_parent_path()) return ".";
  return program.parent_path().string();
}

}  // namespace pitboard::platform
