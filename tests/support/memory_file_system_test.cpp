/*
 * Holds the in-memory file system to a disk's rules: one test covers the bytes and length of a
 * file, one the making, moving and deleting of entries, and one the listing and searching of a
 * folder. The steps inside a test build on each other, so a later check reads the state that
 * earlier calls left and their order matters. Paths go through P because they are compared exactly
 * as written while the separator differs between systems.
 */
#include "support/memory_file_system.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"

namespace pitboard::testing {
namespace {

using namespace std::string_literals;

// A path written with "/" in this system's separator.
std::string P(std::string path) {
  for (char& c : path)
    if (c == '/') c = platform::kDirSep;
  return path;
}

TEST(MemoryFileSystemTest, LongFileReadsZerosPastItsBytesAndGrowsByWrites) {
  MemoryFileSystem files;
  files.AddFile(P("/g/gp2.exe"), "MZ", 5'000'000);
  EXPECT_EQ(files.FileLength(P("/g/gp2.exe")), 5'000'000u);

  std::string out;
  ASSERT_TRUE(files.ReadBytes(P("/g/gp2.exe"), 0, 4, out).ok());
  // The s suffix keeps the zero bytes in the expected text; a plain literal would end at the first
  // one and compare as "MZ".
  EXPECT_EQ(out, "MZ\0\0"s);
  // Two bytes at 4,999,998 end exactly at 5,000,000, so the write must not change the length.
  ASSERT_TRUE(files.WriteBytes(P("/g/gp2.exe"), 4'999'998, "ab").ok());
  // Ten bytes are asked for but only three remain before the end: one unwritten zero, then a and
  // b.
  ASSERT_TRUE(files.ReadBytes(P("/g/gp2.exe"), 4'999'997, 10, out).ok());
  EXPECT_EQ(out, "\0ab"s);
  EXPECT_EQ(files.FileLength(P("/g/gp2.exe")), 5'000'000u);
  // An offset past the end is no failure: the read succeeds and empties what out held.
  ASSERT_TRUE(files.ReadBytes(P("/g/gp2.exe"), 6'000'000, 10, out).ok());
  EXPECT_EQ(out, "");
  FileStart start;
  ASSERT_TRUE(files.ReadFileStart(P("/g/gp2.exe"), 3, start).ok());
  EXPECT_TRUE(start.found);
  EXPECT_EQ(start.length, 5'000'000u);
  EXPECT_EQ(start.bytes, "MZ\0"s);
  EXPECT_FALSE(files.ReadFileStart(P("/g"), 3, start).ok());
  // The read before had set this to true, so a failed read must reset it.
  EXPECT_FALSE(start.found);

  // Cutting to 3 leaves the two stored bytes and one of the implied zeros.
  ASSERT_TRUE(files.SetFileLength(P("/g/gp2.exe"), 3).ok());
  EXPECT_EQ(files.Content(P("/g/gp2.exe")), "MZ\0"s);
  EXPECT_FALSE(files.WriteBytes(P("/g/none.exe"), 0, "x").ok()) << "never creates a file";
  EXPECT_FALSE(files.IsFile(P("/g/none.exe")));
}

TEST(MemoryFileSystemTest, FilesNeedTheirFolderAndMoveAsOnDisk) {
  MemoryFileSystem files;
  EXPECT_FALSE(files.WriteFile(P("/g/circuits/a.dat"), "a").ok());
  // Unlike AddFolder, CreateFolder makes one level only and is refused while /g is absent.
  EXPECT_FALSE(files.CreateFolder(P("/g/circuits")).ok());
  ASSERT_TRUE(files.CreateFolder(P("/g")).ok());
  ASSERT_TRUE(files.CreateFolder(P("/g/circuits")).ok());
  EXPECT_FALSE(files.CreateFolder(P("/g/circuits")).ok());
  ASSERT_TRUE(files.WriteFile(P("/g/circuits/a.dat"), "a").ok());
  EXPECT_FALSE(files.WriteFile(P("/g/circuits"), "x").ok()) << "a folder is no file";

  ASSERT_TRUE(files.CopyFile(P("/g/circuits/a.dat"), P("/g/circuits/b.dat")).ok());
  ASSERT_TRUE(files.RenameFile(P("/g/circuits/b.dat"), P("/g/c.dat")).ok());
  EXPECT_TRUE(files.SyncFile(P("/g/c.dat")).ok());
  EXPECT_TRUE(files.SyncFolder(P("/g")).ok());
  EXPECT_FALSE(files.SyncFile(P("/g/circuits/b.dat")).ok());
  EXPECT_FALSE(files.SyncFolder(P("/g/c.dat")).ok());
  EXPECT_FALSE(files.IsFile(P("/g/circuits/b.dat")));
  EXPECT_EQ(files.Content(P("/g/c.dat")), "a");
  ASSERT_TRUE(files.DeleteFile(P("/g/c.dat")).ok());
  EXPECT_FALSE(files.DeleteFile(P("/g/c.dat")).ok());
  EXPECT_FALSE(files.DeleteFile(P("/g/circuits")).ok());
}

TEST(MemoryFileSystemTest, ListsAndSearchesOneFolder) {
  MemoryFileSystem files;
  files.AddFile(P("/g/circuits/F1CT01.DAT"), "");
  files.AddFile(P("/g/circuits/.hidden"), "");
  files.AddFolder(P("/g/circuits/trackset"));
  files.AddFile(P("/g/circuits/trackset/a.dat"), "");

  const auto entries = files.ListFolder(P("/g/circuits"));
  ASSERT_TRUE(entries);
  // a.dat belongs to the subfolder, so it is not counted here.
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, ".hidden");
  EXPECT_TRUE((*entries)[0].hidden);
  EXPECT_EQ((*entries)[1].name, "F1CT01.DAT");
  EXPECT_FALSE((*entries)[1].folder || (*entries)[1].hidden);
  EXPECT_EQ((*entries)[2].name, "trackset");
  EXPECT_TRUE((*entries)[2].folder);
  EXPECT_FALSE(files.ListFolder(P("/g/circuits/F1CT01.DAT")));

  // For *.* the folder's own entry answers, ahead of the names in it.
  EXPECT_EQ(files.FindFirst(P("/g/circuits/*.*")), ".");
  // Case does not count in the pattern, yet the name comes back as it was stored.
  EXPECT_EQ(files.FindFirst(P("/g/circuits/f1ct??.dat")), "F1CT01.DAT");
  EXPECT_EQ(files.FindFirst(P("/g/circuits/track*")), "trackset");
  EXPECT_EQ(files.FindFirst(P("/g/*.dat")), "") << "files of subfolders are not in the folder";
  EXPECT_EQ(files.FindFirst(P("/none/*.*")), "");
}

}  // namespace
}  // namespace pitboard::testing
