// Saving a track list where something else than a regular file is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/track_list.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TakeSnapshot;
using testing::TempFolder;

// A socket bound at path, as a program that serves on it leaves it.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && path.size() < sizeof address.sun_path &&
             bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) close(fd_);
  }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// A pipe, a socket, a device, a folder or a link where the list goes is
// refused with what it is, at once (a pipe's reader waits for nothing), and
// left as it was; nothing is left beside it.
TEST(TrackListSave, RefusesATargetThatIsNoRegularFileNorANewName) {
  TempFolder temp;
  const std::string theirs = temp.Write("lists/theirs.trk", EncodeTrackList({"C:\\OLD.DAT"}));
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  struct Case {
    std::string what;
    std::function<bool(const std::string&)> make;  // false where it cannot be made here
    std::string kindText;
  };
  std::unique_ptr<BoundSocket> socket;
  int reader = -1;
  const std::vector<Case> cases = {
      {"a named pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
       "a named pipe"},
      {"a named pipe with a reader",
       [&](const std::string& p) {
         if (mkfifo(p.c_str(), 0600) != 0) return false;
         reader = open(p.c_str(), O_RDONLY | O_NONBLOCK);
         return reader >= 0;
       },
       "a named pipe"},
      {"a socket",
       [&](const std::string& p) {
         socket = std::make_unique<BoundSocket>(p);
         return socket->bound();
       },
       "a socket"},
      // Only where devices may be made (root, outside most containers).
      {"a device",
       [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "a device"},
      {"a folder", [](const std::string& p) { return fs::create_directory(p); }, "a folder"},
      {"a link to a list",
       [&](const std::string& p) {
         fs::create_symlink(theirs, p);
         return true;
       },
       "a symbolic link"},
      {"a dangling link",
       [&](const std::string& p) {
         fs::create_symlink(temp.Join("lists/made.trk"), p);
         return true;
       },
       "a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = temp.Join("season.trk");
    if (!c.make(target)) {
      std::cout << "skipped, cannot be made here: " << c.what << "\n";
      continue;
    }
    const testing::Snapshot before = TakeSnapshot(temp.path());
    const Status saved = SaveTrackList(target, {"C:\\NEW.DAT"}, *files);
    EXPECT_EQ(saved.error(), "The track list '" + target + "' cannot be saved. It is " +
                                 c.kindText +
                                 ", not a regular file; a track list is saved only over a "
                                 "regular file or under a new name.");
    EXPECT_TRUE(TakeSnapshot(temp.path()) == before);
    if (reader >= 0) {
      char byte = 0;
      EXPECT_LE(read(reader, &byte, 1), 0);
      close(reader);
      reader = -1;
    }
    socket.reset();
    fs::remove(target);
  }
  EXPECT_EQ(ReadFileBytes(theirs), EncodeTrackList({"C:\\OLD.DAT"}));
}

// A list that shares its file with another name (a hard link) is replaced
// under its own name only: the other name keeps the old list.
TEST(TrackListSave, ReplacesAListWithoutWritingThroughAHardLink) {
  TempFolder temp;
  const std::string theirs = temp.Write("lists/theirs.trk", EncodeTrackList({"C:\\OLD.DAT"}));
  const std::string list = temp.Join("season.trk");
  fs::create_hard_link(theirs, list);
  // A link or a pipe at the working name beside it is someone's: left alone.
  fs::create_symlink(theirs, list + ".new");
  ASSERT_EQ(mkfifo((list + ".new1").c_str(), 0600), 0);
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  ASSERT_TRUE(SaveTrackList(list, {"C:\\NEW.DAT"}, *files).ok());
  EXPECT_EQ(ReadFileBytes(list), EncodeTrackList({"C:\\NEW.DAT"}));
  EXPECT_EQ(ReadFileBytes(theirs), EncodeTrackList({"C:\\OLD.DAT"}));
  EXPECT_EQ(fs::hard_link_count(list), 1u);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(list + ".new")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(list + ".new1")));
  EXPECT_FALSE(fs::exists(list + ".new2"));
}

}  // namespace
}  // namespace pitboard
