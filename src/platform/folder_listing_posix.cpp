#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/folder_listing.h"

namespace pitboard::platform {
namespace {

struct FolderCloser {
  void operator()(DIR* folder) const { closedir(folder); }
};

// Whether the entry name of the listed folder is a folder or a link to
// one, from the listing's type where it gives one.
bool IsFolderEntry(DIR* folder, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat status;
  return fstatat(dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // O_DIRECTORY: a pipe or a device at the path is refused, never waited on.
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  const std::unique_ptr<DIR, FolderCloser> folder(fdopendir(descriptor));
  if (!folder) {
    close(descriptor);
    return std::nullopt;
  }
  std::vector<FolderEntry> entries;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(folder.get());
    if (entry == nullptr) {
      if (errno != 0) return std::nullopt;
      return entries;
    }
    const char* name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    // A name that begins with a dot is hidden here.
    entries.push_back({name, IsFolderEntry(folder.get(), *entry), name[0] == '.'});
  }
}

}  // namespace pitboard::platform
