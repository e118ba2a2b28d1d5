#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_system.h"
#include "platform/native_files.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::ReadFileBytes;
using testing::TempFolder;

// Names are single bytes of code page 1252, as circuit files from the
// player's collection carry them: written, found and listed byte for byte.
// The fixture's own files are made through the C library's single-byte
// functions, which Windows reads in the same code page.
TEST(LocalFileSystemOnWindows, KeepsNamesInTheSystemsCodePage) {
  const std::vector<std::string> names = {
      "S\xE3o Paulo.dat",                 // 0xA0 to 0xFF: as in Latin-1
      "\x80 \x8A\x9A \x8C\x9C \x9F.dat",  // 0x80 to 0x9F: only in code page 1252
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TempFolder folder;
    const auto files = MakeLocalFileSystem();
    const std::string made = folder.Write(JoinPath("trackset", name), "made");
    EXPECT_TRUE(files->IsFile(made));
    EXPECT_EQ(files->FileLength(made), 4u);
    EXPECT_EQ(files->FindFirst(folder.Join(JoinPath("trackset", "*.dat"))), name);

    const std::string written = folder.Join(JoinPath("trackset", "copy of " + name));
    ASSERT_TRUE(files->CopyFile(made, written).ok());
    EXPECT_EQ(ReadFileBytes(written), "made");
    ASSERT_TRUE(files->WriteFile(written, "written").ok());
    EXPECT_EQ(ReadFileBytes(written), "written");
  }
}

// A name with letters that the code page lacks (Polish, beside code page
// 1252) is listed with a "?" for each, which names no file, and never with
// look-alike letters, which would name the file beside it.
TEST(LocalFileSystemOnWindows, ListsALetterTheCodePageLacksAsAQuestionMark) {
  if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
  const std::string lookAlike =
      "L\xF3"
      "dz.dat";  // Lódz.dat
  const std::string listedPolish =
      "?\xF3"
      "d?.dat";
  TempFolder folder;
  const auto files = MakeLocalFileSystem();
  folder.Write(lookAlike, "another circuit");
  std::ofstream(platform::NativePath(folder.path()) / L"\u0141\u00F3d\u017A.dat") << "circuit";

  const auto listed = files->ListFolder(folder.path());
  ASSERT_TRUE(listed);
  std::vector<std::string> names;
  for (const FolderEntry& entry : *listed) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{listedPolish, lookAlike}));
  EXPECT_FALSE(files->IsFile(folder.Join(listedPolish)));
}

// Installing copies circuits over the track files that are there.
TEST(LocalFileSystemOnWindows, CopiesOverAnExistingFile) {
  TempFolder folder;
  const auto files = MakeLocalFileSystem();
  const std::string from = folder.Write("monza.dat", "monza");
  const std::string to = folder.Write("f1ct01.dat", "the installed circuit");
  const Status copied = files->CopyFile(from, to);
  ASSERT_TRUE(copied.ok()) << copied.error();
  EXPECT_EQ(ReadFileBytes(to), "monza");
  EXPECT_EQ(ReadFileBytes(from), "monza");
  // A file copied onto itself, even spelt in other letters, stays whole.
  EXPECT_FALSE(files->CopyFile(from, folder.Join("MONZA.DAT")).ok());
  EXPECT_EQ(ReadFileBytes(from), "monza");
}

// A file written whole, or copied, is made new at its name: a hard link
// there to a file of the player's is removed, never written through.
TEST(LocalFileSystemOnWindows, MakesEachFileItWritesWholeNewNeverThroughAHardLink) {
  TempFolder folder;
  const auto files = MakeLocalFileSystem();
  const std::string mine = folder.Write("mine.dat", "the player's circuit");
  const std::string source = folder.Write("source.dat", "copied");
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "copied" : "written");
    const std::string path = folder.Join("f1ct01.dat.pitboard-new");
    ASSERT_TRUE(CreateHardLinkW(platform::NativePath(path).c_str(),
                                platform::NativePath(mine).c_str(), nullptr));
    const Status status = copy ? files->CopyFile(source, path) : files->WriteFile(path, "new");
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_EQ(ReadFileBytes(path), copy ? "copied" : "new");
    EXPECT_EQ(ReadFileBytes(mine), "the player's circuit");
    ASSERT_TRUE(files->DeleteFile(path).ok());
  }
  EXPECT_EQ(files->WriteFile(folder.path(), "x").error(),
            std::make_error_code(std::errc::is_a_directory).message());
}

// A folder that already ends in a backslash, as a drive's root does, is
// joined with a second one, which Windows reads as one.
TEST(LocalFileSystemOnWindows, AcceptsADoubledBackslash) {
  TempFolder folder;
  const auto files = MakeLocalFileSystem();
  const std::string circuit = folder.Write("f1ct01.dat", "circuit");
  EXPECT_TRUE(files->IsFile(JoinPath(folder.path() + "\\", "f1ct01.dat")));
  EXPECT_EQ(files->FindFirst(JoinPath(folder.path() + "\\", "*.dat")), "f1ct01.dat");
  EXPECT_TRUE(files->IsFolder(JoinPath("C:\\", "windows")));
}

// Hidden and system files are the ones Windows keeps out of its listings.
TEST(LocalFileSystemOnWindows, TakesHiddenAndSystemFilesForHidden) {
  TempFolder folder;
  const auto files = MakeLocalFileSystem();
  const std::string plain = folder.Write("plain.trk", "list");
  const std::string hidden = folder.Write("hidden.trk", "list");
  const std::string system = folder.Write("system.trk", "list");
  ASSERT_TRUE(SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_SYSTEM));
  EXPECT_FALSE(files->IsHidden(plain));
  EXPECT_TRUE(files->IsHidden(hidden));
  EXPECT_TRUE(files->IsHidden(system));
  EXPECT_FALSE(files->IsHidden(folder.Join("missing.trk")));
  // The folder can be removed with the test's files.
  SetFileAttributesA(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesA(system.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A game in a drive's root has the folder "C:", and its files "C:\gp2.exe".
TEST(LocalFileSystemOnWindows, TakesADriveAloneForItsRoot) {
  const auto files = MakeLocalFileSystem();
  EXPECT_TRUE(files->IsFolder("C:"));
  EXPECT_TRUE(files->IsFolder(JoinPath("C:", "windows")));
  EXPECT_FALSE(files->CreateFolder("C:").ok());
}

}  // namespace
}  // namespace pitboard
