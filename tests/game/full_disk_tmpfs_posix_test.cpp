// A real small disk: a tmpfs with little room beside the game. Mounting
// needs root; without it the test skips itself.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installer.h"
#include "game/recovery.h"
#include "game/season_restore.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempFolder;

// A tmpfs mounted on a fresh folder while it lives.
class SmallDisk {
 public:
  SmallDisk() {
    if (geteuid() != 0) return;
    mounted_ = mount("tmpfs", temp_.path().c_str(), "tmpfs", 0, "size=16m") == 0;
    error_ = errno;
  }
  ~SmallDisk() {
    if (mounted_) umount2(temp_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  std::string why() const { return geteuid() != 0 ? "not root" : std::strerror(error_); }
  const std::string& path() const { return temp_.path(); }

  // Leaves room bytes free beyond what the disk holds now.
  bool LeaveRoom(std::uint64_t room) const {
    struct statvfs disk {};
    if (statvfs(path().c_str(), &disk) != 0) return false;
    const std::uint64_t used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
    const std::string size = "size=" + std::to_string((used + room) / 1024) + "k";
    return mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT, size.c_str()) == 0;
  }

 private:
  TempFolder temp_;
  bool mounted_ = false;
  int error_ = 0;
};

TEST(FullDiskTmpfsTest, AnInstallationThatFindsNoRoomChangesNothingAndLeavesNothing) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.why();
  const std::string dir = disk.path() + "/GP2";
  const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
  ASSERT_TRUE(MakeDemoGame(dir, *local).ok());
  std::vector<std::string> set;
  for (const auto& entry : fs::directory_iterator(TracksetDirIn(dir)))
    set.push_back(entry.path().string());
  std::sort(set.begin(), set.end());
  const GameFolder game{dir, GameExePathIn(dir), Edition::English};
  const Language language{Edition::English, disk.path() + "/none.dic"};

  // Room for the new track files, not for them and the kept seasons too.
  ASSERT_TRUE(disk.LeaveRoom(650 * 1024));
  const Snapshot before = TakeSnapshot(dir);
  TrackInfo current;
  const InstallResult full = InstallSet(set, game, language, current, *local);
  ASSERT_FALSE(full.status.ok());
  EXPECT_NE(full.status.error().find("(No space left on device). The track files and gp2.exe "
                                     "are as they were before."),
            std::string::npos)
      << full.status.error();
  EXPECT_TRUE(TakeSnapshot(dir) == before);
  EXPECT_EQ(RecoverGameFolder(dir, *local).outcome, RecoveryResult::Outcome::kNothing);

  // With room enough the same set installs, and is undone.
  ASSERT_TRUE(disk.LeaveRoom(8u << 20));
  ASSERT_TRUE(InstallSet(set, game, language, current, *local).status.ok());
  ASSERT_TRUE(RestoreSeason(KeptSeason::kUndo, game, language, current, *local).status.ok());
  Snapshot season = TakeSnapshot(dir);
  std::erase_if(season, [](const auto& entry) { return entry.first.ends_with(".season"); });
  EXPECT_TRUE(season == before);
}

}  // namespace
}  // namespace pitboard
