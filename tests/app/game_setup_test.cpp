/*
 * Runs the search for the game folder and the start of the program against real files in a
 * temporary folder, while the settings, message boxes and file dialogs are fakes that record their
 * use. A test puts a folder in the settings or queues dialog answers, calls ScanGP2, StartPitboard
 * or ChooseGameLocation, then checks the folder found, the values saved and the messages shown.
 * Game folders come from the fixture's helpers, where gp2.exe is nothing but a file of a given
 * length. Answers must be queued before the call, as each dialog shown takes the next one.
 */
#include "app/game_setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/paths.h"
#include "support/fake_prompts.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using platform::kDirSep;
using testing::FakeFileDialog;
using testing::FakeMessageBox;
using testing::FakeSettingsStore;
using testing::FaultyFileSystem;
using ::testing::HasSubstr;
using testing::TempFolder;

const std::string kSep(1, kDirSep);
const char* const kNotFound = "GP2 was not found, please select the directory of the game.";
const char* const kCopyCircuits =
    "You must copy the GP2\\CIRCUITS directory of your CD-ROM to your hard drive (don't copy "
    "the big TRACKDAT.BIN), then run the NOCDROM utils (can be found at Tarlo's GP2 Homepage).";
const char* const kInstallationTitle = "Installation Information";

// The tuple holds references into s, so with a temporary argument it may be used only within the
// same expression, as in the EXPECT_EQ calls here. Stored in a variable, it would outlive the
// settings it refers to.
auto DialogFields(const FileDialogSettings& s) {
  return std::tie(s.flags, s.title, s.filter, s.initialFolder, s.fileName);
}

TEST(GameDialogTest, StartupAndMenuAskForGp2ExeFromTheInitialFolder) {
  FileDialogSettings startup;
  startup.filter = "gp2.exe|gp2.exe";
  startup.initialFolder = platform::InitialBrowseFolder();
  EXPECT_EQ(DialogFields(StartupExeDialog()), DialogFields(startup));

  // The menu's dialog differs from the startup one in its flags and title alone; filter, folder
  // and file name carry over.
  FileDialogSettings menu = startup;
  menu.flags = DialogFlags::kHideReadOnly;
  menu.title = "Select GP2 Path";
  EXPECT_EQ(DialogFields(GameLocationDialog()), DialogFields(menu));
}

class GameFolderTest : public ::testing::Test {
 protected:
  GameFolderTest() : gameDir_(temp_.Join("GP2")), local_(MakeLocalFileSystem()) {}

  // The services work on the fixture's own fakes, which is why tests can queue answers and read
  // results on the members directly. Passing another file system swaps the disk and leaves the
  // fakes as they are.
  GameFolderServices Services(FileSystem& files) { return {files, settings_, messages_, dialogs_}; }
  GameFolderServices Services() { return Services(*local_); }

  // A game folder holding a gp2.exe of size bytes and nothing else.
  std::string MakeGame(const std::string& dir, std::uint64_t size = 5702937) {
    if (!local_->IsFolder(dir)) {
      EXPECT_TRUE(local_->CreateFolder(dir).ok());
    }
    // Setting the length also creates the file. Its contents don't matter, because the edition is
    // told from the size; the default of 5702937 bytes is detected as English.
    EXPECT_TRUE(local_->SetFileLength(GameExePathIn(dir), size).ok());
    return dir;
  }
  // With both folders in place a start has nothing to create and shows no message. The parent has
  // to be made first. A failed ASSERT leaves only this helper, and the calling test runs on.
  void MakeFolders(const std::string& dir) {
    ASSERT_TRUE(local_->CreateFolder(JoinPath(dir, "circuits")).ok());
    ASSERT_TRUE(local_->CreateFolder(JoinPath(JoinPath(dir, "circuits"), "trackset")).ok());
  }
  // Preset isn't recorded in settings_.saves, so SavedValues returns just what the code under test
  // wrote.
  void Store(const std::string& dir) {
    settings_.Preset(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, dir);
  }
  std::string Stored() {
    return settings_.Read(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, "?");
  }
  std::vector<std::string> SavedValues() const {
    std::vector<std::string> values;
    for (const auto& saved : settings_.saves) {
      // The names are spelled out instead of using the kSettings constants: changing a constant
      // would lose the folder players have already stored, and this check would then fail.
      EXPECT_EQ(std::tie(saved.application, saved.section, saved.key),
                std::tie("Pitboard", "Settings", "GPDir"));
      values.push_back(saved.value);
    }
    return values;
  }
  std::string TracksetMessage(const std::string& dir) const {
    return "Please copy ALL your tracks (new and old) to the " +
           JoinPath(JoinPath(dir, "circuits"), "trackset") + " directory.";
  }

  // Keep this member before gameDir_: members are built in declaration order, and the constructor
  // derives gameDir_ from temp_.
  TempFolder temp_;
  std::string gameDir_;
  std::unique_ptr<FileSystem> local_;
  FakeSettingsStore settings_;
  FakeMessageBox messages_;
  FakeFileDialog dialogs_;
};

TEST_F(GameFolderTest, AStoredGameIsFoundWithoutAsking) {
  Store(MakeGame(gameDir_));
  auto services = Services();
  EXPECT_EQ(ScanGP2(services, StartupExeDialog()), gameDir_);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(dialogs_.shown.empty());
  // A stored folder that passes the check is not written back.
  EXPECT_TRUE(settings_.saves.empty());
}

TEST_F(GameFolderTest, WithoutASettingTheMessageComesFirstAndTheChoiceIsStored) {
  MakeGame(gameDir_);
  // The dialog answers with the path of gp2.exe, while the search returns and stores the folder
  // that holds it.
  dialogs_.answers = {GameExePathIn(gameDir_)};
  auto services = Services();
  EXPECT_EQ(ScanGP2(services, StartupExeDialog()), gameDir_);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, kNotFound);
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kOk);
  EXPECT_EQ(messages_.shown[0].title, "Pitboard");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_FALSE(dialogs_.shown[0].save);
  EXPECT_EQ(DialogFields(dialogs_.shown[0].settings), DialogFields(StartupExeDialog()));
  EXPECT_EQ(SavedValues(), std::vector<std::string>{gameDir_});
}

TEST_F(GameFolderTest, OnlyAFolderHoldingGp2ExeEndsTheSearch) {
  MakeGame(gameDir_);
  const std::string stale = temp_.Join("Removed");
  const std::string empty = temp_.Join("Empty");
  ASSERT_TRUE(local_->CreateFolder(empty).ok());
  Store(stale);
  // Each answer is one round with its own message, dialog and save. The cancel and the bare name
  // leave Removed in place, the third moves to Empty, and the fourth finds the game. Empty is
  // stored although it holds no gp2.exe, so a save doesn't mean that the folder was accepted.
  dialogs_.answers = {"", "gp2.exe", JoinPath(empty, "gp2.exe"), GameExePathIn(gameDir_)};
  auto services = Services();
  EXPECT_EQ(ScanGP2(services, StartupExeDialog()), gameDir_);
  // A cancel or a short name keeps the folder read, which is stored again.
  EXPECT_EQ(SavedValues(), (std::vector<std::string>{stale, stale, empty, gameDir_}));
  EXPECT_EQ(dialogs_.shown.size(), 4u);
  ASSERT_EQ(messages_.shown.size(), 4u);
  for (const auto& shown : messages_.shown) EXPECT_EQ(shown.text, kNotFound);
}

TEST_F(GameFolderTest, AFreshGameGetsBothFoldersEachBeforeItsMessage) {
  Store(MakeGame(gameDir_));
  const std::string circuits = JoinPath(gameDir_, "circuits");
  const std::string trackset = JoinPath(circuits, "trackset");
  std::vector<std::pair<bool, bool>> foldersAtMessage;
  // Both folders exist once the start is over, so their order can only be seen by looking at the
  // disk while each message is up.
  messages_.onShow = [&](const FakeMessageBox::Shown&) {
    foldersAtMessage.emplace_back(local_->IsFolder(circuits), local_->IsFolder(trackset));
  };
  GameFolder game;
  auto services = Services();
  StartPitboard(game, services);

  EXPECT_EQ(game.GameDir, gameDir_);
  EXPECT_EQ(game.GameExePath, JoinPath(gameDir_, "gp2.exe"));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, kCopyCircuits);
  EXPECT_EQ(messages_.shown[1].text, TracksetMessage(gameDir_));
  for (const auto& shown : messages_.shown) {
    EXPECT_EQ(shown.style, MessageStyle::kInformation);
    EXPECT_EQ(shown.title, kInstallationTitle);
  }
  // At the first message circuits exists and trackset doesn't; at the second both do.
  EXPECT_EQ(foldersAtMessage, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
}

TEST_F(GameFolderTest, OnlyAMissingFolderIsCreatedAndAnnounced) {
  Store(MakeGame(gameDir_));
  ASSERT_TRUE(local_->CreateFolder(JoinPath(gameDir_, "circuits")).ok());
  GameFolder game;
  auto services = Services();
  StartPitboard(game, services);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, TracksetMessage(gameDir_));

  // The fake keeps adding to its list, so it is emptied to show that a second start, with both
  // folders present, is silent.
  messages_.shown.clear();
  StartPitboard(game, services);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GameFolderTest, AFolderThatCannotBeCreatedIsNamedWithTheReason) {
  Store(MakeGame(gameDir_));
  FaultyFileSystem faulty;
  // Creating circuits is the first change the start makes to the disk, so the injected failure
  // hits that call and no later one.
  faulty.FailChange(1);
  GameFolder game;
  auto services = Services(faulty);
  StartPitboard(game, services);

  const std::string circuits = JoinPath(gameDir_, "circuits");
  EXPECT_FALSE(local_->IsFolder(circuits));
  // A folder that can't be created doesn't stop the start: the game is still taken and the next
  // folder is still tried.
  EXPECT_EQ(game.GameDir, gameDir_);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text,
            "The folder " + circuits + " could not be created: injected failure.");
  // Without its parent the trackset folder fails too, for the system's reason.
  EXPECT_THAT(messages_.shown[1].text, HasSubstr("The folder " + JoinPath(circuits, "trackset") +
                                                 " could not be created: "));
  for (const auto& shown : messages_.shown) {
    EXPECT_EQ(shown.style, MessageStyle::kExclamation);
    EXPECT_EQ(shown.title, kInstallationTitle);
  }
}

TEST_F(GameFolderTest, TheEditionFollowsTheSizeOfGp2Exe) {
  struct Case {
    std::uint64_t size;
    Edition before, after;
  };
  // For the five known sizes the edition before differs from the one expected, so a start that
  // detected nothing would fail. The last two sizes are unknown and keep the edition already set:
  // 5707370 is one byte more than the French 5707369, so the size must match exactly.
  const std::vector<Case> cases = {
      {5702937, Edition::Spanish, Edition::English}, {5707369, Edition::English, Edition::French},
      {5705385, Edition::English, Edition::Dutch},   {5706553, Edition::English, Edition::Italian},
      {5707881, Edition::English, Edition::Spanish}, {5707370, Edition::Dutch, Edition::Dutch},
      {0, Edition::Italian, Edition::Italian},
  };
  MakeFolders(MakeGame(gameDir_));
  Store(gameDir_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_TRUE(local_->SetFileLength(GameExePathIn(gameDir_), c.size).ok());
    GameFolder game;
    game.GameEdition = c.before;
    auto services = Services();
    StartPitboard(game, services);
    EXPECT_EQ(game.GameEdition, c.after);
  }
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GameFolderTest, GameLocationMovesToTheChosenGame) {
  MakeFolders(MakeGame(gameDir_));
  Store(gameDir_);
  // This game gets no circuits folder, so moving to it brings both installation messages, now
  // naming the new folder.
  const std::string french = MakeGame(temp_.Join("GP2FR"), 5707369);
  dialogs_.answers = {GameExePathIn(french)};
  GameFolder game{gameDir_, GameExePathIn(gameDir_), Edition::English};
  auto services = Services();
  ChooseGameLocation(game, services);

  EXPECT_EQ(game.GameDir, french);
  EXPECT_EQ(game.GameExePath, GameExePathIn(french));
  EXPECT_EQ(game.GameEdition, Edition::French);
  EXPECT_EQ(SavedValues(), std::vector<std::string>{french});
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(DialogFields(dialogs_.shown[0].settings), DialogFields(GameLocationDialog()));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].text, TracksetMessage(french));
}

TEST_F(GameFolderTest, CancellingGameLocationKeepsTheFolderAndStartsAgain) {
  MakeFolders(MakeGame(gameDir_));
  Store(gameDir_);
  dialogs_.answers = {""};
  // The edition starts as French although gp2.exe has the English size, which makes a fresh
  // detection visible.
  GameFolder game{gameDir_, GameExePathIn(gameDir_), Edition::French};
  auto services = Services();
  ChooseGameLocation(game, services);

  EXPECT_EQ(game.GameDir, gameDir_);
  EXPECT_EQ(game.GameEdition, Edition::English);  // detected anew
  // Even a cancel stores the current folder again.
  EXPECT_EQ(SavedValues(), std::vector<std::string>{gameDir_});
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(GameFolderTest, AGameLocationWithoutGp2ExeAsksAgainWithTheSameDialog) {
  MakeFolders(MakeGame(gameDir_));
  Store(gameDir_);
  const std::string empty = temp_.Join("Empty");
  ASSERT_TRUE(local_->CreateFolder(empty).ok());
  dialogs_.answers = {JoinPath(empty, "gp2.exe"), GameExePathIn(gameDir_)};
  GameFolder game{gameDir_, GameExePathIn(gameDir_), Edition::English};
  auto services = Services();
  ChooseGameLocation(game, services);

  EXPECT_EQ(game.GameDir, gameDir_);
  // The menu opens its dialog without a message; only the failed choice brings one. Two dialogs
  // therefore go with a single message.
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, kNotFound);
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  for (const auto& shown : dialogs_.shown)
    EXPECT_EQ(DialogFields(shown.settings), DialogFields(GameLocationDialog()));
  EXPECT_EQ(SavedValues(), (std::vector<std::string>{empty, gameDir_}));
}

}  // namespace
}  // namespace pitboard
