#include "game/change_journal.h"

#include <algorithm>
#include <utility>

#include "game/verified_write.h"

namespace pitboard {
namespace {

// Whether the place still holds what it held before: a write that failed
// before any byte went out (a read-only file that never opened) changed
// nothing, and there is nothing to put back.
bool StillAsBefore(const FileSystem& files, const std::string& path, bool wholeFile,
                   std::uint64_t offset, const std::string& before) {
  std::string now;
  // One byte more than before shows a whole file that came out longer.
  const std::uint64_t count = wholeFile ? before.size() + 1 : before.size();
  return files.ReadBytes(path, wholeFile ? 0 : offset, count, now).ok() && now == before;
}

}  // namespace

void ChangeJournal::RememberFile(const std::string& path, std::optional<std::string> before) {
  entries_.push_back({path, true, std::move(before), 0});
}

void ChangeJournal::RememberBytes(const std::string& path, std::uint64_t offset,
                                  std::string before) {
  entries_.push_back({path, false, std::move(before), offset});
}

std::vector<UnrestoredFile> ChangeJournal::Restore() {
  std::vector<UnrestoredFile> unrestored;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    Status status;
    if (entry->before &&
        StillAsBefore(files_, entry->path, entry->wholeFile, entry->offset, *entry->before)) {
      // Unchanged: nothing to write.
    } else if (!entry->wholeFile) {
      status = WriteBytesVerified(files_, entry->path, entry->offset, *entry->before);
    } else if (entry->before) {
      status = WriteFileVerified(files_, entry->path, *entry->before);
    } else if (files_.IsFile(entry->path)) {
      status = files_.DeleteFile(entry->path);
      if (status.ok() && files_.IsFile(entry->path))
        status = Status::Failure("the file is still there");
    }
    // gp2.exe has two places; the player needs to hear of it once.
    const bool listed =
        std::any_of(unrestored.begin(), unrestored.end(),
                    [&](const UnrestoredFile& file) { return file.path == entry->path; });
    if (!status.ok() && !listed) unrestored.push_back({entry->path, status.error()});
  }
  entries_.clear();
  return unrestored;
}

}  // namespace pitboard
