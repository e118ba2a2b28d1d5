#include "platform/drives.h"

#include <gtest/gtest.h>

namespace pitboard::platform {
namespace {

// Only the volumes a player mounted are offered: the system's own mounts
// (the root, pseudo file systems, the container's bind mounts) are not.
TEST(MountedVolumes, TakesThePlayersVolumesWithTheirNamesDecoded) {
  const std::string table =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "/dev/sdb1 /media/player/GP2\\040CD iso9660 ro 0 0\n"
      "/dev/sdc1 /mnt/games vfat rw 0 0\n"
      "/dev/sdd1 /run/media/player/USB vfat rw 0 0\n"
      "/dev/sda1 /etc/hosts ext4 rw 0 0\n"
      "tmpfs /mnt tmpfs rw 0 0\n"
      "/dev/sde1 /media/back\\134slash ext4 rw 0 0\n"
      "broken-line-without-fields\n"
      "/dev/sdf1 /media/end\\04";
  EXPECT_EQ(MountedVolumes(table),
            (std::vector<std::string>{"/media/player/GP2 CD", "/mnt/games", "/run/media/player/USB",
                                      "/media/back\\slash", "/media/end\\04"}));
  EXPECT_TRUE(MountedVolumes("").empty());
}

}  // namespace
}  // namespace pitboard::platform
