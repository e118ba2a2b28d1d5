// The least that installing 16 circuits can cost when a crash must never
// leave the game half-installed: the same file work as the installation,
// its read-backs included, without its checks. Reads each source, the track file it
// replaces, the two places of gp2.exe and the season to undo; writes what
// they held to a journal and the new season to undo, each put on the disk
// with its folder;
// writes the 16 lap bytes and the 2,992 bytes of the name region at their
// offsets and syncs gp2.exe; writes each new track file beside the old one,
// syncs it and renames it over; syncs the circuits folder; removes the
// journal and syncs the game folder.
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

// Writes data to path, reads it back (the installation takes a write that
// does not read back as a failure) and puts it on the disk.
bool WriteSynced(const std::string& path, const std::string& data) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string back(data.size(), '\0');
  const bool ok = WriteAll(fd, data.data(), data.size(), 0) &&
                  pread(fd, back.data(), back.size(), 0) == static_cast<ssize_t>(back.size()) &&
                  back == data && fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

bool SyncFolder(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

// Replaces path with data in one step: a new file beside it, synced, then
// renamed over it.
bool ReplaceSynced(const std::string& path, const std::string& data) {
  const std::string fresh = path + ".new";
  return WriteSynced(fresh, data) && rename(fresh.c_str(), path.c_str()) == 0;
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
  // What the changed places held, once for the journal and once for the
  // season to undo.
  std::string kept = lapsBefore + namesBefore;
  for (const std::string& bytes : before) kept += bytes;
  // The season to undo is replaced under the journal too, so that a
  // failure puts the one before it back as well.
  std::string undoBefore;
  if (!ReadAll(game + "/install.undo", undoBefore)) undoBefore.clear();
  const std::string journal = game + "/install.journal";
  if (!WriteSynced(journal, kept + undoBefore) || !SyncFolder(game) ||
      !ReplaceSynced(game + "/install.undo", kept)) {
    std::perror("journal");
    return 1;
  }
  const std::string laps(16, '\x35'), names(2992, '\0');
  std::string lapsBack, namesBack;
  if (!WriteAll(exe, laps.data(), laps.size(), lapOffset) ||
      !WriteAll(exe, names.data(), names.size(), nameOffset) ||
      !ReadAt(exe, lapsBack, laps.size(), lapOffset) || lapsBack != laps ||
      !ReadAt(exe, namesBack, names.size(), nameOffset) || namesBack != names || fsync(exe) != 0 ||
      close(exe) != 0) {
    std::perror("gp2.exe");
    return 1;
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    char target[32];
    std::snprintf(target, sizeof target, "/circuits/f1ct%02d.dat", slot + 1);
    if (!ReplaceSynced(game + target, sources[slot])) {
      std::perror(target);
      return 1;
    }
  }
  if (!SyncFolder(game + "/circuits") || unlink(journal.c_str()) != 0 || !SyncFolder(game)) {
    std::perror("journal");
    return 1;
  }
  return 0;
}
