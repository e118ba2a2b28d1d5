#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/installation_messages.h"
#include "platform/file_system.h"

namespace pitboard {

// What files held before an installation changed them, so that a failure
// half-way can put every one of them back. A change is remembered before it
// is attempted: a write that fails may already have altered its file.
class ChangeJournal {
 public:
  explicit ChangeJournal(FileSystem& files) : files_(files) {}

  // The whole file at path is about to be replaced; before holds its bytes,
  // or nothing when there was no file (it is then removed again).
  void RememberFile(const std::string& path, std::optional<std::string> before);

  // The bytes at offset of the file at path are about to be overwritten.
  void RememberBytes(const std::string& path, std::uint64_t offset, std::string before);

  // Puts every remembered file back, the last change first, and reads each
  // one back; a place that still holds what it held is left alone. Returns
  // the files that were changed and could not be put back.
  std::vector<UnrestoredFile> Restore();

 private:
  struct Entry {
    std::string path;
    bool wholeFile = false;
    std::optional<std::string> before;  // nothing: the file did not exist
    std::uint64_t offset = 0;
  };

  FileSystem& files_;
  std::vector<Entry> entries_;
};

}  // namespace pitboard
