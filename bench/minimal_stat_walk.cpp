// The least that a search with a whole cache can cost: walks the tree under
// the folder named on the command line, each folder listed once, and looks
// at every entry (its kind, size and time) without opening it. Follows no
// link. Prints a sum of what it saw, so that no work can be left out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  unsigned long long sum = 0;
  std::vector<std::string> pending = {argv[1]};
  while (!pending.empty()) {
    const std::string folder = pending.back();
    pending.pop_back();
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) continue;
    const int folderFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
      if (entry->d_name[0] == '.') continue;
      struct stat status;
      if (fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISDIR(status.st_mode)) {
        pending.push_back(folder + "/" + entry->d_name);
      } else {
        sum += static_cast<unsigned long long>(status.st_size) +
               static_cast<unsigned long long>(status.st_mtim.tv_nsec);
      }
    }
    closedir(listing);
  }
  std::printf("%llu\n", sum);
  return 0;
}
