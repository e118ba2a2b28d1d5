// The least that a first search can cost: walks the tree under the folder
// named on the command line, each folder listed once (the listing tells a
// folder from a file, where the file system says so), and for each ".dat"
// file opens it, takes its size from the open file, reads its first 520
// bytes and closes it. Follows no link. Prints a sum of what it read, so
// that no work can be left out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsCircuitName(const char* name) {
  const std::size_t length = std::strlen(name);
  return length > 4 && strcasecmp(name + length - 4, ".dat") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  unsigned long long sum = 0;
  char head[520];
  std::vector<std::string> pending = {argv[1]};
  while (!pending.empty()) {
    const std::string folder = pending.back();
    pending.pop_back();
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) continue;
    const int folderFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
      if (entry->d_name[0] == '.') continue;
      unsigned char type = entry->d_type;
      if (type == DT_UNKNOWN) {
        struct stat status;
        if (fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        pending.push_back(folder + "/" + entry->d_name);
      } else if (type == DT_REG && IsCircuitName(entry->d_name)) {
        const int fd = openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat status;
        if (fstat(fd, &status) == 0) sum += static_cast<unsigned long long>(status.st_size);
        const ssize_t got = read(fd, head, sizeof head);
        if (got > 0) sum += static_cast<unsigned char>(head[0]);
        close(fd);
      }
    }
    closedir(listing);
  }
  std::printf("%llu\n", sum);
  return 0;
}
