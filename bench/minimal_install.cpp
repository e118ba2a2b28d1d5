// The least that installing 16 circuits can cost: the same file work as the
// installation, without any checks. Reads each source, reads the track file
// it replaces and the two places of gp2.exe (an installation keeps them to
// put them back on failure), writes each track file and then the 16 lap
// bytes and the 2,992 bytes of the name region at their offsets.
// Usage: minimal_install GAME_DIR LAP_OFFSET NAME_OFFSET SOURCE x 16
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool ReadAll(const std::string& path, std::string& out) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  bool ok = fstat(fd, &status) == 0;
  if (ok) {
    out.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (ok && done < out.size()) {
      const ssize_t got = read(fd, out.data() + done, out.size() - done);
      ok = got > 0;
      if (ok) done += static_cast<std::size_t>(got);
    }
  }
  close(fd);
  return ok;
}

bool WriteAll(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t put = pwrite(fd, data, size, offset);
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
    offset += put;
  }
  return true;
}

bool WriteFile(const std::string& path, const std::string& data) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, data.data(), data.size(), 0);
  return close(fd) == 0 && ok;
}

bool ReadAt(int fd, std::string& out, std::size_t size, off_t offset) {
  out.resize(size);
  return pread(fd, out.data(), size, offset) == static_cast<ssize_t>(size);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kSlots = 16;
  if (argc != 4 + kSlots) {
    std::fprintf(stderr, "usage: minimal_install GAME_DIR LAP_OFFSET NAME_OFFSET SOURCE x 16\n");
    return 2;
  }
  const std::string game = argv[1];
  const off_t lapOffset = std::atoll(argv[2]);
  const off_t nameOffset = std::atoll(argv[3]);

  std::string sources[kSlots], before[kSlots];
  for (int slot = 0; slot < kSlots; ++slot) {
    char target[32];
    std::snprintf(target, sizeof target, "/circuits/f1ct%02d.dat", slot + 1);
    if (!ReadAll(argv[4 + slot], sources[slot]) || !ReadAll(game + target, before[slot])) {
      std::perror(argv[4 + slot]);
      return 1;
    }
  }
  const int exe = open((game + "/gp2.exe").c_str(), O_RDWR | O_CLOEXEC);
  std::string lapsBefore, namesBefore;
  if (exe < 0 || !ReadAt(exe, lapsBefore, 16, lapOffset) ||
      !ReadAt(exe, namesBefore, 2992, nameOffset)) {
    std::perror("gp2.exe");
    return 1;
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    char target[32];
    std::snprintf(target, sizeof target, "/circuits/f1ct%02d.dat", slot + 1);
    if (!WriteFile(game + target, sources[slot])) {
      std::perror(target);
      return 1;
    }
  }
  const std::string laps(16, '\x35'), names(2992, '\0');
  if (!WriteAll(exe, laps.data(), laps.size(), lapOffset) ||
      !WriteAll(exe, names.data(), names.size(), nameOffset) || close(exe) != 0) {
    std::perror("gp2.exe");
    return 1;
  }
  return 0;
}
