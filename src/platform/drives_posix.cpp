/*
 * Lists the root first, then the home folder, then the volumes MountedVolumes picks from the
 * mounts table.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/drives.h"

namespace pitboard::platform {

std::vector<std::string> DriveRoots() {
  std::vector<std::string> roots = {"/"};
  const char* home = std::getenv("HOME");
  // A relative HOME is passed over, and "/" is not listed twice.
  if (home != nullptr && *home == '/' && std::string(home) != "/") roots.emplace_back(home);
  std::ifstream mounts("/proc/self/mounts");
  const std::string table{std::istreambuf_iterator<char>(mounts), std::istreambuf_iterator<char>()};
  for (std::string& volume : MountedVolumes(table)) roots.push_back(std::move(volume));
  return roots;
}

}  // namespace pitboard::platform
