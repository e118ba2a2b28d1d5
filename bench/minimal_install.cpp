// The least that installing 16 circuits can cost when a crash must never
// leave the game half-installed, in the order the installation keeps:
// under the folder's lock, the season as it is now (gp2.exe's two places
// and the 16 track files it replaces) is written as
// pitboard-undo.season.pitboard-new and each new track file as
// f1ctNN.dat.pitboard-new, each synced; a journal of gp2.exe's two places
// and of which files were there is written under a working name, synced
// and renamed in, and the game folder synced; then the old files are moved
// aside to NAME.pitboard-old and the new ones renamed in, gp2.exe patched
// in place and synced, both folders synced; the journal is removed, the
// game folder synced, and the old files and the lock go. Each file is read
// whole once and written once; nothing is read back, nothing listed.
// Usage: minimal_install GAME_DIR LAP_OFFSET NAME_OFFSET SOURCE x 16
#include <fcntl.h>
#include <sys/file.h>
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

// Writes data to a new file at path and puts it on the disk.
bool WriteSynced(const std::string& path, const std::string& data) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, data.data(), data.size(), 0) && fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

bool SyncFolder(int folder) { return fsync(folder) == 0; }

bool ReadAt(int fd, std::string& out, std::size_t size, off_t offset) {
  out.resize(size);
  return pread(fd, out.data(), size, offset) == static_cast<ssize_t>(size);
}

// Moves the old file at path aside and renames its new file in.
bool SwapIn(const std::string& path, bool wasThere) {
  const std::string fresh = path + ".pitboard-new", old = path + ".pitboard-old";
  return (!wasThere || rename(path.c_str(), old.c_str()) == 0) &&
         rename(fresh.c_str(), path.c_str()) == 0;
}

int Fail(const std::string& what) {
  std::perror(what.c_str());
  return 1;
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

  const std::string lockPath = game + "/pitboard.lock";
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) return Fail("lock");

  std::string sources[kSlots], before[kSlots], targets[kSlots];
  for (int slot = 0; slot < kSlots; ++slot) {
    char target[32];
    std::snprintf(target, sizeof target, "/circuits/f1ct%02d.dat", slot + 1);
    targets[slot] = game + target;
    if (!ReadAll(argv[4 + slot], sources[slot]) || !ReadAll(targets[slot], before[slot]))
      return Fail(argv[4 + slot]);
  }
  const int exe = open((game + "/gp2.exe").c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  std::string lapsBefore, namesBefore;
  if (exe < 0 || !ReadAt(exe, lapsBefore, 16, lapOffset) ||
      !ReadAt(exe, namesBefore, 2992, nameOffset))
    return Fail("gp2.exe");

  // Everything new, beside its target.
  std::string season = lapsBefore + namesBefore;
  for (const std::string& bytes : before) season += bytes;
  const std::string undo = game + "/pitboard-undo.season";
  struct stat status;
  const bool undoThere = stat(undo.c_str(), &status) == 0;
  if (!WriteSynced(undo + ".pitboard-new", season)) return Fail("season");
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!WriteSynced(targets[slot] + ".pitboard-new", sources[slot])) return Fail(targets[slot]);
  }

  // The journal: gp2.exe's places and a mark for each of the 17 files.
  const std::string journal = game + "/pitboard.journal";
  const std::string entries = lapsBefore + namesBefore + std::string(17 * 16, '\1');
  const int gameFolder = open(game.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int circuitsFolder = open((game + "/circuits").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (gameFolder < 0 || circuitsFolder < 0 || !WriteSynced(journal + ".pitboard-new", entries) ||
      rename((journal + ".pitboard-new").c_str(), journal.c_str()) != 0 || !SyncFolder(gameFolder))
    return Fail("journal");

  // The changes: the kept season, gp2.exe, the track files.
  if (!SwapIn(undo, undoThere)) return Fail("season");
  const std::string laps(16, '\x35'), names(2992, '\0');
  if (!WriteAll(exe, laps.data(), laps.size(), lapOffset) ||
      !WriteAll(exe, names.data(), names.size(), nameOffset) || fsync(exe) != 0 || close(exe) != 0)
    return Fail("gp2.exe");
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!SwapIn(targets[slot], true)) return Fail(targets[slot]);
  }
  if (!SyncFolder(circuitsFolder) || !SyncFolder(gameFolder)) return Fail("folders");

  // Done: the journal goes, then what was moved aside, then the lock.
  if (unlink(journal.c_str()) != 0 || !SyncFolder(gameFolder)) return Fail("journal");
  if (undoThere) unlink((undo + ".pitboard-old").c_str());
  for (int slot = 0; slot < kSlots; ++slot) unlink((targets[slot] + ".pitboard-old").c_str());
  close(circuitsFolder);
  close(gameFolder);
  unlink(lockPath.c_str());
  close(lock);
  return 0;
}
