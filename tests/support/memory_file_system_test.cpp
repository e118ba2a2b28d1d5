#include "support/memory_file_system.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard::testing {
namespace {

using namespace std::string_literals;

TEST(MemoryFileSystemTest, LongFileReadsZerosPastItsBytesAndGrowsByWrites) {
  MemoryFileSystem files;
  files.AddFile("/g/gp2.exe", "MZ", 5'000'000);
  EXPECT_EQ(files.FileLength("/g/gp2.exe"), 5'000'000u);

  std::string out;
  ASSERT_TRUE(files.ReadBytes("/g/gp2.exe", 0, 4, out).ok());
  EXPECT_EQ(out, "MZ\0\0"s);
  ASSERT_TRUE(files.WriteBytes("/g/gp2.exe", 4'999'998, "ab").ok());
  ASSERT_TRUE(files.ReadBytes("/g/gp2.exe", 4'999'997, 10, out).ok());
  EXPECT_EQ(out, "\0ab"s);
  EXPECT_EQ(files.FileLength("/g/gp2.exe"), 5'000'000u);
  ASSERT_TRUE(files.ReadBytes("/g/gp2.exe", 6'000'000, 10, out).ok());
  EXPECT_EQ(out, "");
  FileStart start;
  ASSERT_TRUE(files.ReadFileStart("/g/gp2.exe", 3, start).ok());
  EXPECT_TRUE(start.found);
  EXPECT_EQ(start.length, 5'000'000u);
  EXPECT_EQ(start.bytes, "MZ\0"s);
  EXPECT_FALSE(files.ReadFileStart("/g", 3, start).ok());
  EXPECT_FALSE(start.found);

  ASSERT_TRUE(files.SetFileLength("/g/gp2.exe", 3).ok());
  EXPECT_EQ(files.Content("/g/gp2.exe"), "MZ\0"s);
  EXPECT_FALSE(files.WriteBytes("/g/none.exe", 0, "x").ok()) << "never creates a file";
  EXPECT_FALSE(files.IsFile("/g/none.exe"));
}

TEST(MemoryFileSystemTest, FilesNeedTheirFolderAndMoveAsOnDisk) {
  MemoryFileSystem files;
  EXPECT_FALSE(files.WriteFile("/g/circuits/a.dat", "a").ok());
  EXPECT_FALSE(files.CreateFolder("/g/circuits").ok());
  ASSERT_TRUE(files.CreateFolder("/g").ok());
  ASSERT_TRUE(files.CreateFolder("/g/circuits").ok());
  EXPECT_FALSE(files.CreateFolder("/g/circuits").ok());
  ASSERT_TRUE(files.WriteFile("/g/circuits/a.dat", "a").ok());
  EXPECT_FALSE(files.WriteFile("/g/circuits", "x").ok()) << "a folder is no file";

  ASSERT_TRUE(files.CopyFile("/g/circuits/a.dat", "/g/circuits/b.dat").ok());
  ASSERT_TRUE(files.RenameFile("/g/circuits/b.dat", "/g/c.dat").ok());
  EXPECT_TRUE(files.SyncFile("/g/c.dat").ok());
  EXPECT_TRUE(files.SyncFolder("/g").ok());
  EXPECT_FALSE(files.SyncFile("/g/circuits/b.dat").ok());
  EXPECT_FALSE(files.SyncFolder("/g/c.dat").ok());
  EXPECT_FALSE(files.IsFile("/g/circuits/b.dat"));
  EXPECT_EQ(files.Content("/g/c.dat"), "a");
  ASSERT_TRUE(files.DeleteFile("/g/c.dat").ok());
  EXPECT_FALSE(files.DeleteFile("/g/c.dat").ok());
  EXPECT_FALSE(files.DeleteFile("/g/circuits").ok());
}

TEST(MemoryFileSystemTest, ListsAndSearchesOneFolder) {
  MemoryFileSystem files;
  files.AddFile("/g/circuits/F1CT01.DAT", "");
  files.AddFile("/g/circuits/.hidden", "");
  files.AddFolder("/g/circuits/trackset");
  files.AddFile("/g/circuits/trackset/a.dat", "");

  const auto entries = files.ListFolder("/g/circuits");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, ".hidden");
  EXPECT_TRUE((*entries)[0].hidden);
  EXPECT_EQ((*entries)[1].name, "F1CT01.DAT");
  EXPECT_FALSE((*entries)[1].folder || (*entries)[1].hidden);
  EXPECT_EQ((*entries)[2].name, "trackset");
  EXPECT_TRUE((*entries)[2].folder);
  EXPECT_FALSE(files.ListFolder("/g/circuits/F1CT01.DAT"));

  EXPECT_EQ(files.FindFirst("/g/circuits/*.*"), ".");
  EXPECT_EQ(files.FindFirst("/g/circuits/f1ct??.dat"), "F1CT01.DAT");
  EXPECT_EQ(files.FindFirst("/g/circuits/track*"), "trackset");
  EXPECT_EQ(files.FindFirst("/g/*.dat"), "") << "files of subfolders are not in the folder";
  EXPECT_EQ(files.FindFirst("/none/*.*"), "");
}

}  // namespace
}  // namespace pitboard::testing
