#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// Where names differing only in case are different files, the one named
// exactly is the one used.
TEST(LocalFileSystem, PrefersTheExactNameToACaseVariant) {
  TempFolder folder;
  const std::string upper = folder.Write("F1CT01.DAT", "upper");
  const std::string lower = folder.Write("f1ct01.dat", "lower");
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  std::string out;
  ASSERT_TRUE(files->ReadBytes(lower, 0, 10, out).ok());
  EXPECT_EQ(out, "lower");
  ASSERT_TRUE(files->WriteBytes(upper, 0, "U").ok());
  EXPECT_EQ(ReadFileBytes(upper), "Upper");
  EXPECT_EQ(ReadFileBytes(lower), "lower");
  EXPECT_EQ(ResolveLetterCase(lower), lower);
}

// Where letter case tells names apart, the lookup spells each component as
// it is on disk, and keeps what does not exist as asked for.
TEST(LocalFileSystem, ResolvesEachComponentToItsSpellingOnDisk) {
  TempFolder folder;
  folder.Write("GP2/CIRCUITS/F1CT01.DAT", "track01");
  EXPECT_EQ(ResolveLetterCase(folder.Join("gp2/circuits/f1ct01.dat")),
            folder.Join("GP2/CIRCUITS/F1CT01.DAT"));
  EXPECT_EQ(ResolveLetterCase(folder.Join("gp2/circuits/trackset/new.dat")),
            folder.Join("GP2/CIRCUITS/trackset/new.dat"));
}

// A name beginning with a dot is what this system hides; only the entry's
// own name counts, not the folders above it.
TEST(LocalFileSystem, TakesANameBeginningWithADotForHidden) {
  TempFolder folder;
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  EXPECT_TRUE(files->IsHidden(folder.Write(".season.trk", "list")));
  EXPECT_TRUE(files->IsHidden(folder.Join(".SEASON.TRK")));  // found in any letter case
  EXPECT_FALSE(files->IsHidden(folder.Write("season.trk", "list")));
  EXPECT_FALSE(files->IsHidden(folder.Write(".lists/season.trk", "list")));
  EXPECT_FALSE(files->IsHidden(folder.Join(".missing.trk")));
  EXPECT_FALSE(files->IsHidden(folder.Join(".")));
}

// The listing tells each entry's kind from the folder's own list; a link is
// followed, so that one to a folder opens like a folder, and a link that
// leads nowhere or a pipe is no folder.
TEST(LocalFileSystem, ListsLinksToFoldersAsFolders) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  const std::string listed = folder.Join("listed");
  fs::create_directories(fs::path(listed) / "season");
  folder.Write("listed/monza.dat", "monza");
  fs::create_directory_symlink(fs::path(listed) / "season", fs::path(listed) / ".season link");
  fs::create_symlink(fs::path(listed) / "monza.dat", fs::path(listed) / "monza link.dat");
  fs::create_symlink(fs::path(listed) / "gone", fs::path(listed) / "dangling.dat");
  ASSERT_EQ(mkfifo((fs::path(listed) / "pipe.dat").c_str(), 0600), 0);

  const auto entries = files->ListFolder(listed);
  ASSERT_TRUE(entries.has_value());
  std::set<std::tuple<std::string, bool, bool>> kinds;
  for (const FolderEntry& entry : *entries) kinds.insert({entry.name, entry.folder, entry.hidden});
  EXPECT_EQ(kinds, (std::set<std::tuple<std::string, bool, bool>>{
                       {"season", true, false},
                       {".season link", true, true},
                       {"monza.dat", false, false},
                       {"monza link.dat", false, false},
                       {"dangling.dat", false, false},
                       {"pipe.dat", false, false},
                   }));
  EXPECT_FALSE(files->ListFolder(folder.Join("listed/pipe.dat")).has_value());
  EXPECT_FALSE(files->ListFolder("").has_value());
}

// A failure tells the system's reason, so that the player's message names it.
TEST(LocalFileSystem, GivesTheSystemsReasonForAFailure) {
  TempFolder folder;
  const std::string file = folder.Write("gp2.exe", "exe");
  const std::string missing = folder.Join("missing/f1ct01.dat");
  const std::string absent = folder.Join("f1ct01.dat");
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  const std::string noEntry = "No such file or directory";
  struct Case {
    const char* what;
    std::function<Status()> run;
    std::string reason;
  };
  std::string out;
  const std::vector<Case> cases = {
      {"read missing", [&] { return files->ReadBytes(absent, 0, 1, out); }, noEntry},
      {"read folder", [&] { return files->ReadBytes(folder.path(), 0, 1, out); }, "Is a directory"},
      {"patch missing", [&] { return files->WriteBytes(absent, 0, "x"); }, noEntry},
      {"patch beyond any length",
       [&] { return files->WriteBytes(file, std::numeric_limits<std::uint64_t>::max(), "x"); },
       "File too large"},
      {"write into missing folder", [&] { return files->WriteFile(missing, "x"); }, noEntry},
      {"write below a file", [&] { return files->WriteFile(file + "/x", "x"); }, "Not a directory"},
      {"write over folder", [&] { return files->WriteFile(folder.path(), "x"); }, "Is a directory"},
      {"size in missing folder", [&] { return files->SetFileLength(missing, 1); }, noEntry},
      {"copy missing", [&] { return files->CopyFile(absent, file); }, noEntry},
      {"copy into missing folder", [&] { return files->CopyFile(file, missing); }, noEntry},
      {"delete missing", [&] { return files->DeleteFile(absent); }, noEntry},
      {"rename missing", [&] { return files->RenameFile(absent, file); }, noEntry},
      {"create existing folder", [&] { return files->CreateFolder(folder.path()); }, "File exists"},
      {"create in missing folder", [&] { return files->CreateFolder(missing); }, noEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Status status = c.run();
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error(), c.reason);
  }
  EXPECT_EQ(ReadFileBytes(file), "exe");
}

// A pipe with no writer would block an opening for reading, and a device
// never ends: both are refused at once, from the one opening, unread.
TEST(LocalFileSystem, RefusesPipesAndDevicesWithoutWaiting) {
  TempFolder folder;
  const std::string pipe = folder.Join("pipe.dat");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    FileStart start;
    EXPECT_EQ(files->ReadFileStart(path, 520, start).error(), "Not a regular file");
    EXPECT_FALSE(start.found);
    EXPECT_EQ(start.bytes, "");
    std::string out;
    EXPECT_EQ(files->ReadBytes(path, 0, 520, out).error(), "Not a regular file");
    EXPECT_EQ(out, "");
  }
}

// Each kind of entry is told from the opened entry itself, a link never
// followed; writing refuses all but a regular file, changing nothing behind
// a link and creating nothing where a dangling one points.
TEST(LocalFileSystem, WritesOnlyIntoRegularFilesAndNeverThroughALink) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const std::string mine = folder.Write("mine.dat", "the player's circuit");
  const std::string pipe = folder.Join("pipe.dat");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.Join("folder.dat"));
  fs::create_symlink(mine, folder.Join("link.dat"));
  fs::create_symlink(folder.Join("made.dat"), folder.Join("dangling.dat"));
  fs::create_symlink("/dev/null", folder.Join("null.dat"));
  const std::string plain = folder.Write("plain.dat", "plain");
  struct Case {
    std::string name;
    EntryKind kind;
    std::string reason;  // of a refused write; "" for a write that goes ahead
  };
  const std::vector<Case> cases = {
      {"plain.dat", EntryKind::RegularFile, ""},
      {"new.dat", EntryKind::Absent, ""},
      {"link.dat", EntryKind::SymbolicLink, "Is a symbolic link"},
      {"dangling.dat", EntryKind::SymbolicLink, "Is a symbolic link"},
      {"null.dat", EntryKind::SymbolicLink, "Is a symbolic link"},
      {"pipe.dat", EntryKind::Pipe, "Not a regular file"},
      {"folder.dat", EntryKind::Folder, "Is a directory"},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Join(c.name);
    EntryKind kind = EntryKind::Other;
    ASSERT_TRUE(files->ExamineEntry(path, kind).ok());
    EXPECT_EQ(kind, c.kind);
    // WriteBytes never creates a file.
    EXPECT_EQ(files->WriteBytes(path, 0, "W").error(),
              c.kind == EntryKind::Absent ? "No such file or directory" : c.reason);
    EXPECT_EQ(files->WriteFile(path, "written").error(), c.reason);
    if (c.reason.empty()) {
      EXPECT_EQ(ReadFileBytes(path), "written");
    }
  }
  // A pipe with a reader would take the bytes: it is refused all the same.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(files->WriteFile(pipe, "written").error(), "Not a regular file");
  EXPECT_EQ(files->WriteBytes(pipe, 0, "W").error(), "Not a regular file");
  close(reader);
  EXPECT_EQ(ReadFileBytes(mine), "the player's circuit");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Join("made.dat"))));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.Join("link.dat"))));
  EXPECT_EQ(ReadFileBytes(plain), "written");
}

}  // namespace
}  // namespace pitboard
