#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
// followed; patching refuses all but a regular file, changing nothing
// behind a link and creating nothing where a dangling one points.
TEST(LocalFileSystem, PatchesOnlyRegularFilesAndNeverThroughALink) {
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
    std::string reason;  // of a refused patch; "" for a patch that goes ahead
  };
  const std::vector<Case> cases = {
      {"plain.dat", EntryKind::RegularFile, ""},
      {"new.dat", EntryKind::Absent, "No such file or directory"},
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
    EXPECT_EQ(files->WriteBytes(path, 0, "P").error(), c.reason);
    EXPECT_EQ(files->SetFileLength(path, 3).error(), c.kind == EntryKind::Absent ? "" : c.reason);
  }
  // A pipe with a reader would take the bytes: it is refused all the same.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(files->WriteBytes(pipe, 0, "W").error(), "Not a regular file");
  close(reader);
  EXPECT_EQ(ReadFileBytes(mine), "the player's circuit");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Join("made.dat"))));
  EXPECT_EQ(ReadFileBytes(plain), "Pla");
  EXPECT_EQ(ReadFileBytes(folder.Join("new.dat")), std::string(3, '\0'));
}

// A file written whole, or copied, is made new at its name: whatever was
// there (a file linked to one of the player's, by a hard or a symbolic
// link, a pipe that a reader waits on) is removed unopened, and the
// player's file is left as it was. Only a folder is refused.
TEST(LocalFileSystem, MakesEachFileItWritesWholeNewNeverThroughALink) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const std::string mine = folder.Write("outside/mine.dat", "the player's circuit");
  const std::string source = folder.Write("source.dat", "copied");
  const std::string made = folder.Join("made.dat");
  using Plant = std::function<void(const std::string&)>;
  struct Case {
    std::string what;
    Plant plant;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const std::string&) {}},
      {"an old file", [](const std::string& path) { std::ofstream(path) << "old"; }},
      {"a hard link", [&](const std::string& path) { fs::create_hard_link(mine, path); }},
      {"a symbolic link", [&](const std::string& path) { fs::create_symlink(mine, path); }},
      {"a dangling link", [&](const std::string& path) { fs::create_symlink(made, path); }},
      {"a link to a device",
       [](const std::string& path) { fs::create_symlink("/dev/null", path); }},
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    for (const bool copy : {false, true}) {
      SCOPED_TRACE(c.what + (copy ? ", copied" : ", written"));
      const std::string path = folder.Join("f1ct01.dat.pitboard-new");
      c.plant(path);
      // A reader waiting on the pipe gets nothing.
      const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
      const Status status = copy ? files->CopyFile(source, path) : files->WriteFile(path, "new");
      ASSERT_TRUE(status.ok()) << status.error();
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
      EXPECT_EQ(fs::hard_link_count(path), 1u);
      EXPECT_EQ(ReadFileBytes(path), copy ? "copied" : "new");
      if (reader >= 0) {
        char byte = 0;
        if (c.what == "a named pipe") {
          EXPECT_LE(read(reader, &byte, 1), 0);
        }
        close(reader);
      }
      EXPECT_EQ(ReadFileBytes(mine), "the player's circuit");
      EXPECT_EQ(fs::hard_link_count(mine), 1u);
      EXPECT_FALSE(fs::exists(fs::symlink_status(made)));
      fs::remove(path);
    }
  }
  fs::create_directory(folder.Join("folder.dat"));
  EXPECT_EQ(files->WriteFile(folder.Join("folder.dat"), "x").error(), "Is a directory");
  EXPECT_EQ(files->CopyFile(source, folder.Join("folder.dat")).error(), "Is a directory");
  // A copy onto its source, through another name of it, removes nothing.
  fs::create_hard_link(source, folder.Join("source again.dat"));
  EXPECT_FALSE(files->CopyFile(source, folder.Join("source again.dat")).ok());
  EXPECT_EQ(ReadFileBytes(source), "copied");
}

}  // namespace
}  // namespace pitboard
