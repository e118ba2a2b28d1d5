#include "support/folder_snapshot.h"

#include <filesystem>

#include "support/temp_folder.h"

namespace pitboard::testing {

namespace fs = std::filesystem;

Snapshot TakeSnapshot(const std::string& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).generic_string();
    snapshot[relative] = entry.is_directory() ? "<folder>" : ReadFileBytes(entry.path().string());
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
