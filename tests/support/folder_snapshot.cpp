#include "support/folder_snapshot.h"

#include <filesystem>

#include "support/temp_folder.h"

namespace pitboard::testing {

namespace fs = std::filesystem;

Snapshot TakeSnapshot(const std::string& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    // A link is kept as the link, and nothing but a regular file is read: a
    // pipe would hold the reading.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status))
      snapshot[relative] = "<link to " + fs::read_symlink(entry.path()).generic_string() + ">";
    else if (fs::is_directory(status))
      snapshot[relative] = "<folder>";
    else if (fs::is_regular_file(status))
      snapshot[relative] = ReadFileBytes(entry.path().string());
    else
      snapshot[relative] = "<special file>";
  }
  return snapshot;
}

std::set<std::string> EntryNamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

}  // namespace pitboard::testing
