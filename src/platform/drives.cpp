#include "platform/drives.h"

namespace pitboard::platform {
namespace {

// The table writes a blank, a tab, a line break and a backslash in a name
// as a backslash and three octal digits.
std::string DecodeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
        field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsPlayersVolume(const std::string& mountPoint) {
  for (const std::string_view place : {"/media/", "/mnt/", "/run/media/"}) {
    if (mountPoint.size() > place.size() && mountPoint.compare(0, place.size(), place) == 0)
      return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> MountedVolumes(std::string_view mountsTable) {
  std::vector<std::string> volumes;
  std::size_t start = 0;
  while (start < mountsTable.size()) {
    std::size_t end = mountsTable.find('\n', start);
    if (end == std::string_view::npos) end = mountsTable.size();
    const std::string_view line = mountsTable.substr(start, end - start);
    start = end + 1;
    // device, mount point, type, options, ...: the second field.
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos) continue;
    const std::size_t second = line.find(' ', first + 1);
    const std::string mountPoint = DecodeMountField(line.substr(
        first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    if (IsPlayersVolume(mountPoint)) volumes.push_back(mountPoint);
  }
  return volumes;
}

}  // namespace pitboard::platform
