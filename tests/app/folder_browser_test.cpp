#include "app/folder_browser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/memory_file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using platform::kDirSep;
using testing::FaultyFileSystem;
using testing::TempFolder;

struct Shown {
  std::string name;
  std::string path;
  int level;
  bool open;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> Rows(const std::vector<FolderRow>& rows) {
  std::vector<Shown> shown;
  for (const FolderRow& row : rows) shown.push_back({row.name, row.path, row.level, row.open});
  return shown;
}

// The rows above folder, from the root down to folder itself, as the
// standard library takes the path apart.
std::vector<Shown> AncestorRows(const std::string& folder) {
  const std::filesystem::path path(folder);
  std::filesystem::path above = path.root_path();
  std::vector<Shown> rows = {{above.string(), above.string(), 0, true}};
  for (const std::filesystem::path& part : path.relative_path()) {
    above /= part;
    rows.push_back({part.string(), above.string(), static_cast<int>(rows.size()), true});
  }
  return rows;
}

class FolderBrowserTest : public ::testing::Test {
 protected:
  FolderBrowserTest() {
    folder_.Write(JoinPath("trackset", "monza.DAT"), "");
    folder_.Write(JoinPath("trackset", "Adelaide.dat"), "");
    folder_.Write(JoinPath("trackset", "brands.Dat"), "");
    folder_.Write(JoinPath("trackset", "readme.txt"), "");
    folder_.Write(JoinPath("trackset", "dat"), "");
    testing::HideFile(folder_.Write(JoinPath("trackset", ".hidden.dat"), ""));
    std::filesystem::create_directories(folder_.Join(JoinPath("trackset", "old.dat")));
    std::filesystem::create_directories(folder_.Join(JoinPath("trackset", "Zandvoort")));
    std::filesystem::create_directories(folder_.Join(JoinPath("trackset", ".wine")));
    std::filesystem::create_directories(folder_.Join(JoinPath("trackset", "brazil")));
  }

  TempFolder folder_;
  FaultyFileSystem files_;
  const std::string trackset_ = folder_.Join("trackset");
};

// A folder list box: the ancestors from the root, the folder, then its
// subfolders (hidden ones too) sorted without regard to letter case.
TEST_F(FolderBrowserTest, ListsAncestorsThenSubfolders) {
  std::vector<Shown> expected = AncestorRows(trackset_);
  const int level = static_cast<int>(expected.size());
  for (const std::string name : {".wine", "brazil", "old.dat", "Zandvoort"})
    expected.push_back({name, JoinPath(trackset_, name), level, false});
  EXPECT_EQ(Rows(FolderListRows(trackset_, files_)), expected);
}

// The file list: "*.dat" in any letter case, no folder, nothing hidden,
// sorted by name without regard to letter case.
TEST_F(FolderBrowserTest, ListsTheCircuitFilesByName) {
  EXPECT_EQ(CircuitFilesIn(trackset_, files_),
            (std::vector<std::string>{"Adelaide.dat", "brands.Dat", "monza.DAT"}));
}

// Letter case aside first, byte by byte where only letter case differs; the
// first eight bytes decide most names, and names alike in them are compared
// whole.
TEST(FolderBrowser, SortsNamesLetterCaseAsideThenByteByByte) {
  testing::MemoryFileSystem files;
  std::string folder = "/g";
  for (char& c : folder)
    if (c == '/') c = kDirSep;
  const std::vector<std::string> sorted = {"ecole.dat",
                                           "Mon.dat",
                                           "monaco grand prix A.dat",
                                           "monaco grand prix a.dat",
                                           "monaco grand prix b.dat",
                                           "MONACO.dat",
                                           "Monaco.dat",
                                           "monaco.dat",
                                           "\xC9"
                                           "cole.dat",
                                           "\xE9"
                                           "cole.dat"};
  for (const std::string& name : sorted) files.AddFile(JoinPath(folder, name), "");
  EXPECT_EQ(CircuitFilesIn(folder, files), sorted);
}

TEST_F(FolderBrowserTest, AFolderThatCannotBeReadShowsNoRows) {
  files_.FailReadsOf(trackset_);
  EXPECT_EQ(Rows(FolderListRows(trackset_, files_)), AncestorRows(trackset_));
  EXPECT_TRUE(CircuitFilesIn(trackset_, files_).empty());
  const std::string missing = folder_.Join("missing");
  EXPECT_EQ(Rows(FolderListRows(missing, files_)), AncestorRows(missing));
  EXPECT_TRUE(CircuitFilesIn(missing, files_).empty());
}

// The current folder keeps the text it was given, a trailing separator
// included, and its subfolders are joined to it without a doubled one.
TEST_F(FolderBrowserTest, KeepsTheFolderAsGiven) {
  const std::string withSeparator = trackset_ + kDirSep;
  const std::vector<FolderRow> rows = FolderListRows(withSeparator, files_);
  const std::size_t current = AncestorRows(trackset_).size() - 1;
  ASSERT_GT(rows.size(), current + 1);
  EXPECT_EQ(rows[current].path, withSeparator);
  EXPECT_EQ(rows[current + 1].path, withSeparator + ".wine");

  const std::string root = rows[0].path;
  for (const FolderRow& row : FolderListRows(root, files_)) {
    if (!row.open) {
      EXPECT_EQ(row.path, root + row.name);
    }
  }
}

TEST_F(FolderBrowserTest, OpensFolderRows) {
  FolderBrowser browser(files_, {}, trackset_);
  browser.SetFolder(trackset_);
  const int current = browser.CurrentFolderRow();
  EXPECT_EQ(browser.FolderRows()[current].path, trackset_);
  EXPECT_EQ(browser.Files().size(), 3u);

  ASSERT_TRUE(browser.OpenFolderRow(current + 2));  // brazil
  EXPECT_EQ(browser.Folder(), JoinPath(trackset_, "brazil"));
  EXPECT_EQ(browser.CurrentFolderRow(), current + 1);
  EXPECT_TRUE(browser.Files().empty());

  ASSERT_TRUE(browser.OpenFolderRow(current));  // back to trackset
  EXPECT_EQ(browser.Folder(), trackset_);
  ASSERT_TRUE(browser.OpenFolderRow(0));  // the root
  EXPECT_EQ(browser.Folder(), browser.FolderRows()[0].path);
  EXPECT_EQ(browser.CurrentFolderRow(), 0);

  EXPECT_FALSE(browser.OpenFolderRow(-1));
  EXPECT_FALSE(browser.OpenFolderRow(static_cast<int>(browser.FolderRows().size())));
  EXPECT_EQ(browser.CurrentFolderRow(), 0);
}

// Choosing a drive goes back to the folder shown last on it; the program
// setting a folder does not move the drive list.
TEST_F(FolderBrowserTest, ChoosingADriveGoesToItsLastFolder) {
  const std::string root = AncestorRows(trackset_)[0].path;
  const std::string volume = folder_.path();
  FolderBrowser browser(files_, {root, volume}, root);
  EXPECT_EQ(browser.SelectedDrive(), 0);

  browser.SetFolder(JoinPath(trackset_, "brazil"));
  EXPECT_EQ(browser.SelectedDrive(), 0);
  ASSERT_TRUE(browser.ChooseDrive(0));
  EXPECT_EQ(browser.Folder(), root);
  ASSERT_TRUE(browser.ChooseDrive(1));
  EXPECT_EQ(browser.SelectedDrive(), 1);
  EXPECT_EQ(browser.Folder(), JoinPath(trackset_, "brazil"));

  std::filesystem::remove(JoinPath(trackset_, "brazil"));
  ASSERT_TRUE(browser.ChooseDrive(0));
  ASSERT_TRUE(browser.ChooseDrive(1));
  EXPECT_EQ(browser.Folder(), volume);  // its last folder went away

  EXPECT_FALSE(browser.ChooseDrive(2));
  EXPECT_EQ(browser.SelectedDrive(), 1);
  EXPECT_EQ(FolderBrowser(files_, {root, volume}, trackset_).SelectedDrive(), 1);
  EXPECT_EQ(FolderBrowser(files_, {volume}, root).SelectedDrive(), -1);
}

TEST(FolderBrowser, LabelsDrivesWithoutTheirSeparator) {
  const FaultyFileSystem files;
  const std::string sep(1, kDirSep);
  const FolderBrowser browser(files, {sep, "C:" + sep, "/home/player", "/media/GP2 CD"}, "");
  EXPECT_EQ(browser.DriveLabels(),
            (std::vector<std::string>{sep, "C:", "/home/player", "/media/GP2 CD"}));
}

}  // namespace
}  // namespace pitboard
