/*
 * Checks the file system object from MakeLocalFileSystem against real files in temporary folders.
 * The CdCopiedGame fixture builds a game tree in capital letters and asks for it in small ones;
 * its tests run once without an OperationScope and once inside one, and both runs must give the
 * same answers. Tests act through files_ and then look at the disk with ReadFileBytes and
 * EntryNamesIn, so a wrong answer from files_ cannot hide a wrong change. The other tests make
 * their own folder and mostly walk a table of cases for patterns, byte ranges, refusals and the
 * length limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "platform/file_system.h"
#include "platform/operation_scope.h"
#include "platform/paths.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::EntryNamesIn;
using testing::ReadFileBytes;
using testing::TempFolder;

// An empty c counts as no third part. With three parts the first two are joined first: "GP2",
// "CIRCUITS" and "F1CT01.DAT" give the file inside GP2's CIRCUITS.
std::string Join(const std::string& a, const std::string& b, const std::string& c = "") {
  return c.empty() ? JoinPath(a, b) : JoinPath(JoinPath(a, b), c);
}

// A game folder copied from the CD keeps the CD's capital letters, while the
// program and the player name the files in small letters. Each test runs on
// its own and as one operation, where folders are listed once and the file
// system's own changes must still be found.
class CdCopiedGame : public ::testing::TestWithParam<bool> {
 protected:
  // The tree is written before the operation begins, so a listing taken inside the operation
  // already holds both files.
  CdCopiedGame() {
    folder_.Write(Join("GP2", "GP2.EXE"), "exe");
    folder_.Write(Join("GP2", "CIRCUITS", "F1CT01.DAT"), "track01");
    if (GetParam()) operation_.emplace();
  }

  // Stays empty when the parameter is false. Being declared first it is destroyed last, so the
  // operation is still open while files_ and folder_ are torn down.
  std::optional<OperationScope> operation_;
  TempFolder folder_;
  std::unique_ptr<FileSystem> files_ = MakeLocalFileSystem();
  // Each path here is built from members declared above it, so the order of declaration must be
  // kept.
  const std::string game_ = folder_.Join("gp2");
  const std::string circuits_ = Join(game_, "circuits");
  const std::string track_ = Join(circuits_, "f1ct01.dat");
  // The spelling on disk, for the helpers that read the disk directly: where letter case counts,
  // the small-letter paths above would name nothing there.
  const std::string diskCircuits_ = folder_.Join(Join("GP2", "CIRCUITS"));
  const std::string diskTrack_ = Join(diskCircuits_, "F1CT01.DAT");
};

TEST_P(CdCopiedGame, FindsEntriesWhateverTheirLetterCase) {
  EXPECT_TRUE(files_->IsFile(track_));
  EXPECT_TRUE(files_->IsFile(Join(game_, "gp2.exe")));
  EXPECT_TRUE(files_->IsFolder(circuits_));
  EXPECT_FALSE(files_->IsFolder(track_));
  EXPECT_FALSE(files_->IsFile(circuits_));
  EXPECT_EQ(files_->FileLength(track_), 7u);
  // The answer is the bare name as spelled on disk, without the folder and not in the letters of
  // the pattern.
  EXPECT_EQ(files_->FindFirst(Join(circuits_, "f1ct*.dat")), "F1CT01.DAT");
  std::string bytes;
  // Of the 7 bytes in "track01" only 2 lie from offset 5 on, so asking for 10 succeeds with "01".
  ASSERT_TRUE(files_->ReadBytes(track_, 5, 10, bytes).ok());
  EXPECT_EQ(bytes, "01");
}

TEST_P(CdCopiedGame, ChangesTheEntryThatIsThere) {
  ASSERT_TRUE(files_->WriteBytes(track_, 0, "T").ok());
  EXPECT_EQ(ReadFileBytes(diskTrack_), "Track01");
  // The 3 bytes of "exe" replace the 7 that were there; a copy that did not cut the old content
  // would leave "execk01".
  ASSERT_TRUE(files_->CopyFile(Join(game_, "gp2.exe"), track_).ok());
  EXPECT_EQ(ReadFileBytes(diskTrack_), "exe");
  ASSERT_TRUE(files_->WriteFile(track_, "written").ok());
  EXPECT_EQ(ReadFileBytes(diskTrack_), "written");
  ASSERT_TRUE(files_->SetFileLength(track_, 2).ok());
  EXPECT_EQ(ReadFileBytes(diskTrack_), "wr");
  // The folder exists as CIRCUITS. Where letter case counts, creating it without looking for other
  // spellings would succeed and leave two folders.
  EXPECT_FALSE(files_->CreateFolder(circuits_).ok());
  // A single entry in its old spelling shows that the four changes above went to the existing file
  // and put no f1ct01.dat beside it.
  EXPECT_EQ(EntryNamesIn(diskCircuits_), std::set<std::string>{"F1CT01.DAT"});
  EXPECT_EQ(EntryNamesIn(folder_.Join("GP2")), (std::set<std::string>{"CIRCUITS", "GP2.EXE"}));

  ASSERT_TRUE(files_->DeleteFile(track_).ok());
  EXPECT_TRUE(EntryNamesIn(diskCircuits_).empty());
}

// The folder part of each path resolves to the CIRCUITS on disk, while a last name that matches
// nothing there is kept in the letters given.
TEST_P(CdCopiedGame, CreatesNewEntriesUnderTheNameAskedFor) {
  ASSERT_TRUE(files_->WriteFile(Join(circuits_, "f1ct02.dat"), "track02").ok());
  ASSERT_TRUE(files_->CopyFile(track_, Join(circuits_, "work.dat")).ok());
  ASSERT_TRUE(files_->RenameFile(Join(circuits_, "work.dat"), Join(circuits_, "f1ct03.dat")).ok());
  // Setting the length of a missing file creates it, filled with zero bytes up to that length,
  // here 3.
  ASSERT_TRUE(files_->SetFileLength(Join(circuits_, "f1ct04.dat"), 3).ok());
  ASSERT_TRUE(files_->CreateFolder(Join(circuits_, "trackset")).ok());
  // The folder was made one line earlier, so inside an operation it must be found although the
  // first listing of CIRCUITS lacked it.
  ASSERT_TRUE(files_->WriteFile(Join(circuits_, "trackset", "mine.dat"), "mine").ok());
  EXPECT_EQ(
      EntryNamesIn(diskCircuits_),
      (std::set<std::string>{"F1CT01.DAT", "f1ct02.dat", "f1ct03.dat", "f1ct04.dat", "trackset"}));
  EXPECT_EQ(ReadFileBytes(Join(diskCircuits_, "f1ct03.dat")), "track01");
  EXPECT_EQ(ReadFileBytes(Join(diskCircuits_, "f1ct04.dat")), std::string(3, '\0'));
  EXPECT_EQ(ReadFileBytes(Join(diskCircuits_, "trackset", "mine.dat")), "mine");
  EXPECT_EQ(EntryNamesIn(folder_.Join("GP2")), (std::set<std::string>{"CIRCUITS", "GP2.EXE"}));
}

// A listing reached through a path in other letters names the entries as
// they are spelled on disk, and tells folders, hidden entries and files apart.
TEST_P(CdCopiedGame, ListsAFolderAsItIsOnDisk) {
  // Written straight to disk, not through files_, so it must be there before files_ first lists
  // the game folder in the operation.
  const std::string hidden = folder_.Write(Join("GP2", ".hidden.dat"), "");
  testing::HideFile(hidden);
  const auto entries = files_->ListFolder(game_);
  ASSERT_TRUE(entries.has_value());
  std::set<std::tuple<std::string, bool, bool>> listed;
  for (const FolderEntry& entry : *entries) listed.insert({entry.name, entry.folder, entry.hidden});
  EXPECT_EQ(listed, (std::set<std::tuple<std::string, bool, bool>>{
                        {".hidden.dat", false, true},
                        {"CIRCUITS", true, false},
                        {"GP2.EXE", false, false},
                    }));
  // A missing folder and a path to a file give no value at all, which keeps them distinct from an
  // empty folder.
  EXPECT_FALSE(files_->ListFolder(Join(game_, "missing")).has_value());
  EXPECT_FALSE(files_->ListFolder(track_).has_value());
}

// What the file system makes or removes in an operation is found in any
// letter case, as outside one.
TEST_P(CdCopiedGame, FindsItsOwnNewEntriesInAnyLetterCase) {
  // This lookup comes first so that, in an operation, CIRCUITS is already listed when new.dat is
  // added; the checks below then depend on the listing being kept up to date.
  EXPECT_TRUE(files_->IsFile(track_));
  ASSERT_TRUE(files_->WriteFile(Join(circuits_, "new.dat"), "new").ok());
  EXPECT_TRUE(files_->IsFile(Join(circuits_, "NEW.DAT")));
  // A third spelling still reaches the first file: its content changes, its name stays new.dat,
  // and no second entry appears.
  ASSERT_TRUE(files_->WriteFile(Join(circuits_, "New.Dat"), "again").ok());
  EXPECT_EQ(ReadFileBytes(Join(diskCircuits_, "new.dat")), "again");
  EXPECT_EQ(EntryNamesIn(diskCircuits_), (std::set<std::string>{"F1CT01.DAT", "new.dat"}));
  ASSERT_TRUE(files_->DeleteFile(Join(circuits_, "NEW.dat")).ok());
  EXPECT_FALSE(files_->IsFile(Join(circuits_, "new.dat")));
}

// An operation keeps its listings through its own changes: a file moved is
// found under its new name only, a change made through another spelling of
// its folder's path is seen, and (where a folder can hold two names that
// differ only in letter case) a name removed leaves its twin in other
// letters to be found.
TEST_P(CdCopiedGame, KeepsItsListingsTrueThroughItsOwnChanges) {
#ifndef _WIN32
  // The twin holds 4 bytes and F1CT01.DAT holds 7, so the length alone tells below which of the
  // two was found.
  folder_.Write(Join("GP2", "CIRCUITS", "f1ct01.dat"), "twin");
#endif
  ASSERT_TRUE(files_->WriteFile(Join(circuits_, "f1ct02.dat.new"), "track02").ok());
  ASSERT_TRUE(
      files_->RenameFile(Join(circuits_, "F1CT02.DAT.NEW"), Join(circuits_, "f1ct02.dat")).ok());
  EXPECT_TRUE(files_->IsFile(Join(circuits_, "F1CT02.DAT")));
  EXPECT_FALSE(files_->IsFile(Join(circuits_, "f1ct02.dat.new")));

  // The extra "." names the same folder by a different text, so a listing looked up by the path's
  // text alone would miss the changes made this way.
  const std::string otherSpelling = Join(game_, ".", "circuits");
  ASSERT_TRUE(files_->WriteFile(Join(otherSpelling, "f1ct03.dat"), "track03").ok());
  EXPECT_EQ(files_->FileLength(Join(circuits_, "F1CT03.DAT")), 7u);
  ASSERT_TRUE(files_->DeleteFile(Join(otherSpelling, "F1CT03.DAT")).ok());
  EXPECT_FALSE(files_->IsFile(Join(circuits_, "f1ct03.dat")));

#ifndef _WIN32
  // F1ct01.dat is the exact spelling of neither twin. It finds the 7-byte file first and, once
  // that one is deleted by its exact name, the 4-byte one.
  EXPECT_EQ(files_->FileLength(Join(circuits_, "F1ct01.dat")), 7u);
  ASSERT_TRUE(files_->DeleteFile(diskTrack_).ok());
  EXPECT_EQ(files_->FileLength(Join(circuits_, "F1ct01.dat")), 4u);
  EXPECT_EQ(EntryNamesIn(diskCircuits_), (std::set<std::string>{"f1ct01.dat", "f1ct02.dat"}));
#endif
}

// Bool() yields false and true, so each TEST_P of the fixture runs twice, including the one
// defined further down.
INSTANTIATE_TEST_SUITE_P(AloneAndInOneOperation, CdCopiedGame, ::testing::Bool());

// An operation takes the folders as it first listed them; the next one
// lists them again, so what another program put there in between is found.
TEST(LocalFileSystem, EachOperationListsTheFoldersAnew) {
  TempFolder folder;
  folder.Write(Join("GP2", "CIRCUITS", "F1CT01.DAT"), "track01");
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  const std::string circuits = folder.Join(Join("gp2", "circuits"));
  {
    const OperationScope operation;
    EXPECT_TRUE(files->IsFile(JoinPath(circuits, "f1ct01.dat")));
    EXPECT_FALSE(files->IsFile(JoinPath(circuits, "f1ct02.dat")));
  }
  // Written past files, as another program would do, and between the two scopes: the first listing
  // lacked this file and must not serve the second operation.
  folder.Write(Join("GP2", "CIRCUITS", "F1CT02.DAT"), "track02");
  {
    const OperationScope operation;
    EXPECT_TRUE(files->IsFile(JoinPath(circuits, "f1ct02.dat")));
  }
}

// One opening gives the length and the first bytes, whatever the letter
// case of the name; what is no regular file is refused with the reason.
TEST_P(CdCopiedGame, ReadFileStartGivesTheLengthAndTheFirstBytes) {
  FileStart start;
  ASSERT_TRUE(files_->ReadFileStart(track_, 5, start).ok());
  EXPECT_TRUE(start.found);
  EXPECT_EQ(start.length, 7u);
  EXPECT_EQ(start.bytes, "track");
  // Asking for more than the file holds is no error: 520 against 7 bytes gives the 7.
  ASSERT_TRUE(files_->ReadFileStart(track_, 520, start).ok());
  EXPECT_EQ(start.bytes, "track01");

  const struct {
    std::string path;
    std::string reason;
  } refusals[] = {
      {Join(circuits_, "f1ct02.dat"), "No such file or directory"},
      {circuits_, "Is a directory"},
      {"", "No such file or directory"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.path);
    // Stale bytes are put back before each call, to show that a refusal clears them instead of
    // leaving the last answer in place.
    start.bytes = "old";
    const Status status = files_->ReadFileStart(refusal.path, 520, start);
    EXPECT_EQ(status.error(), refusal.reason);
    EXPECT_FALSE(start.found);
    EXPECT_EQ(start.bytes, "");
  }
}

TEST(LocalFileSystem, FindFirstMatchesPatternsWithoutRegardToCase) {
  TempFolder folder;
  folder.Write("f1ct01.dat", "");
  folder.Write("F1CT02.DAT", "");
  folder.Write("readme.txt", "");
  const std::string empty = folder.Join("empty");
  std::filesystem::create_directory(empty);
  struct Case {
    std::string pattern;
    std::string expected;
  };
  // An empty expectation means no match. "*" and "*.*" give "." even in an empty folder, but
  // nothing where the folder is missing or is a file. "?" stands for one character, so
  // "?1ct01.dat" finds f1ct01.dat, while "f1ct1?.dat" fails on the 0 after "f1ct".
  const std::vector<Case> cases = {
      {folder.Join("*.*"), "."},
      {folder.Join("*"), "."},
      {folder.Join("README.TXT"), "readme.txt"},
      {folder.Join("*.TXT"), "readme.txt"},
      {folder.Join("*02.*"), "F1CT02.DAT"},
      {folder.Join("?1ct01.dat"), "f1ct01.dat"},
      {folder.Join("*.exe"), ""},
      {folder.Join("f1ct1?.dat"), ""},
      {JoinPath(empty, "*.*"), "."},
      {JoinPath(empty, "*.dat"), ""},
      {folder.Join(JoinPath("missing", "*.*")), ""},
      {folder.Join(JoinPath("readme.txt", "*.*")), ""},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(files->FindFirst(c.pattern), c.expected);
  }
}

TEST(LocalFileSystem, ReadBytesGivesWhatTheFileHolds) {
  TempFolder folder;
  const std::string path = folder.Write("file.dat", "0123456789");
  struct Case {
    std::uint64_t offset;
    std::uint64_t count;
    std::string expected;
  };
  // Offset 8 with count 100 gives the last two bytes, and an offset at or past the end succeeds
  // with none. The largest offset plus 1 wraps to 0, so an end computed by that sum would be
  // wrong.
  const std::vector<Case> cases = {
      {0, 10, "0123456789"}, {2, 3, "234"}, {8, 100, "89"},
      {10, 5, ""},           {1000, 5, ""}, {std::numeric_limits<std::uint64_t>::max(), 1, ""},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    std::string out = "old";
    ASSERT_TRUE(files->ReadBytes(path, c.offset, c.count, out).ok());
    EXPECT_EQ(out, c.expected);
  }
}

TEST(LocalFileSystem, WriteBytesNeverShortensAFile) {
  struct Case {
    std::uint64_t offset;
    std::string data;
    std::string expected;
  };
  // Four bytes at offset 8 replace "89" and add two more. A write at 12 leaves a gap at 10 and 11,
  // which reads as zeros; the expected text needs its length of 13 spelled out, or it would end at
  // the first zero.
  const std::vector<Case> cases = {
      {0, "ab", "ab23456789"},
      {4, "", "0123456789"},
      {8, "abcd", "01234567abcd"},
      {12, "x", std::string("0123456789\0\0x", 13)},
  };
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // A new folder per case, so that each patch starts from the same ten digits.
    TempFolder folder;
    const std::string path = folder.Write("gp2.exe", "0123456789");
    ASSERT_TRUE(files->WriteBytes(path, c.offset, c.data).ok());
    EXPECT_EQ(ReadFileBytes(path), c.expected);
  }
}

// Reading and patching never make a file that was not there, nor touch a folder.
TEST(LocalFileSystem, RefusesMissingFilesAndFolders) {
  TempFolder folder;
  const std::string missing = folder.Join("gp2.exe");
  const std::string sub = folder.Join("circuits");
  std::filesystem::create_directory(sub);
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  std::string out;
  for (const std::string& path : {missing, sub}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(files->ReadBytes(path, 0, 10, out).ok());
    EXPECT_FALSE(files->WriteBytes(path, 0, "x").ok());
    EXPECT_FALSE(files->CopyFile(path, folder.Join("copy")).ok());
    EXPECT_FALSE(files->DeleteFile(path).ok());
    EXPECT_FALSE(files->FileLength(path).has_value());
    EXPECT_FALSE(files->IsFile(path));
  }
  EXPECT_FALSE(files->WriteFile(sub, "x").ok());
  // Only the last folder of a path is created; here its parent "no" is missing, so the call fails.
  EXPECT_FALSE(files->CreateFolder(folder.Join(JoinPath("no", "such"))).ok());
  // Nothing else may be left over: no gp2.exe from the patch, no "copy" from the failed copies and
  // no "no".
  EXPECT_EQ(EntryNamesIn(folder.path()), std::set<std::string>{"circuits"});
  EXPECT_TRUE(EntryNamesIn(sub).empty());
}

TEST(ReadWholeFile, RefusesAFileLongerThanAllowed) {
  TempFolder folder;
  const std::string path = folder.Write("list.trk", "12345");
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  struct Case {
    std::uint64_t maxBytes;
    bool ok;
  };
  // The limit is inclusive: 5 bytes pass at 5 and fail at 4. The largest limit is tried because
  // adding 1 to it would wrap to 0.
  for (const Case& c : std::vector<Case>{
           {5, true}, {4, false}, {0, false}, {std::numeric_limits<std::uint64_t>::max(), true}}) {
    SCOPED_TRACE(c.maxBytes);
    std::string out = "old";
    EXPECT_EQ(ReadWholeFile(*files, path, c.maxBytes, out).ok(), c.ok);
    // A refused file leaves the output empty, neither the old text nor the bytes that would have
    // fitted.
    EXPECT_EQ(out, c.ok ? "12345" : "");
  }
}

}  // namespace
}  // namespace pitboard
