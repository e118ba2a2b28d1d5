/*
 * Drives a main window model through start-up, command line, browsing, installing and leaving,
 * with fakes recording the messages, file dialogs, started programs and busy signals it causes. A
 * test prepares a game on disk and queues dialog answers, then calls StartModel, because the start
 * itself reads the stored folder and lists the circuits. Later gestures go to the returned model,
 * which reports through Changed flags which parts of the window need redrawing. The recorders
 * belong to the fixture and outlive a model, so tests that start several models in a loop clear
 * them between cases.
 */
#include "app/main_window_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "files/registration.h"
#include "files/track_list.h"
#include "game/installation_messages.h"
#include "platform/paths.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/main_window_fixture.h"
#include "support/row_texts.h"
#include "support/season_rows.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::FakeMessageBox;
using testing::FaultyFileSystem;
using ::testing::HasSubstr;
using testing::ReadFileBytes;
using testing::SeasonRows;
using testing::TakeSnapshot;
using testing::TextsOf;

// Compared whole with the text shown, so a change of wording or spacing in the program must be
// repeated here.
const char* const kNotFound = "GP2 was not found, please select the directory of the game.";
const char* const kCopyCircuits =
    "You must copy the GP2\\CIRCUITS directory of your CD-ROM to your hard drive (don't copy "
    "the big TRACKDAT.BIN), then run the NOCDROM utils (can be found at Tarlo's GP2 Homepage).";
const char* const kExitQuestion =
    "The new set was not copied to GP2. Do you want to install it now ?";
// Empty braces value-initialise the array to eight empty strings, which is how the labels look
// when no circuit is shown.
const std::array<std::string, 8> kCleared{};
// The labels of the demo's Lakeside Park, in the order Name, Country,
// Editor, Author, Year, Event, Description, Laps.
const std::array<std::string, 8> kLakesideLabels = {
    "Lakeside Park", "Canada",    "Pitboard Demo",           "Anna Lindqvist",
    "1997",          "Formula 1", "Grand Prix of the Lakes", "62"};
// A row joins three of the eight labels with a comma and a space: Name (index 0), Country (1) and
// Year (4).
const char* const kLakesideRow = "Lakeside Park, Canada, 1997";
// Code page 437's o with circumflex shows as code page 1252's.
const char* const kCoteRow = "Circuit de la C\xF4te, France, 1998";

// Drops style and title so that a whole sequence of messages can be compared in one expectation;
// tests that care about those two check them separately.
std::vector<std::string> MessageTexts(const std::vector<FakeMessageBox::Shown>& shown) {
  std::vector<std::string> texts;
  for (const auto& message : shown) texts.push_back(message.text);
  return texts;
}

// The helpers that touch model_ need a model already started by StartModel; the two that build
// expected values work from paths alone.
class MainWindowModelTest : public testing::MainWindowFixture {
 protected:
  std::string TracksetMessage(const std::string& dir) const {
    return "Please copy ALL your tracks (new and old) to the " + TracksetDirIn(dir) + " directory.";
  }

  // The player clicks a file of the trackset folder and double-clicks it.
  void AddFromTrackset(const std::string& name) {
    // The click must come first: it makes the file the current one, and AddCurrentFile takes no
    // argument but adds whatever is current.
    model_->ClickFile(TracksetDirIn(gameDir_), name);
    model_->AddCurrentFile();
    ExpectInStep();
  }

  // The expected New Set after lakeside.dat and then cote.dat were added or listed. Order matters,
  // since rows are compared position by position.
  std::vector<NewSetRow> LakesideAndCote() const {
    return {{Trackset("lakeside.dat"), kLakesideRow}, {Trackset("cote.dat"), kCoteRow}};
  }
};

// The first number is printed as it is, the other two are padded to at least two digits and not
// cut: 1, 1, 0 gives 1.01.00, while 123 stays 123.
TEST_F(MainWindowModelTest, TheCaptionShowsTheVersionWithTwoDigitParts) {
  EXPECT_EQ(MainWindowModel::Caption(1, 1, 0), "Pitboard v1.01.00");
  EXPECT_EQ(MainWindowModel::Caption(2, 10, 123), "Pitboard v2.10.123");
}

// ---- Start-up --------------------------------------------------------------

TEST_F(MainWindowModelTest, AFirstStartRegistersThenAsksForGp2ThenAnnouncesBothFolders) {
  // The game gets its folder and gp2.exe but no circuits, which is why both folder announcements
  // appear and all 16 rows read as missing.
  ASSERT_TRUE(local_->CreateFolder(gameDir_).ok());
  ASSERT_TRUE(local_->SetFileLength(GameExePathIn(gameDir_), 5702937).ok());
  dialogs_.answers = {GameExePathIn(gameDir_)};
  std::vector<std::size_t> startsAtMessage;
  // Notes how many programs had been started when each message appeared. With one start before all
  // three messages the list is 1, 1, 1; a start made after the first message would give 0, 1, 1
  // and fail the comparison below.
  messages_.onShow = [&](const FakeMessageBox::Shown&) {
    startsAtMessage.push_back(starter_.started.size());
  };
  const MainWindowModel& model = StartModel();

  EXPECT_EQ(MessageTexts(messages_.shown),
            (std::vector<std::string>{kNotFound, kCopyCircuits, TracksetMessage(gameDir_)}));
  // Stops the test here on a wrong count, because the lines below index the messages directly.
  ASSERT_EQ(messages_.shown.size(), 3u);
  EXPECT_EQ(messages_.shown[0].style, MessageStyle::kOk);
  EXPECT_EQ(messages_.shown[0].title, "Pitboard");
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(messages_.shown[i].style, MessageStyle::kInformation);
    EXPECT_EQ(messages_.shown[i].title, "Installation Information");
  }
  // The registration came before anything was asked.
  ASSERT_FALSE(starter_.started.empty());
  // The final count is the yardstick, so no program may start after the first message. The check
  // for a non-empty list just before matters too: with no start at all, 0, 0, 0 would also match.
  EXPECT_EQ(startsAtMessage, std::vector<std::size_t>(3, starter_.started.size()));

  EXPECT_EQ(model.Game().GameDir, gameDir_);
  // Nothing was read before the 16 missing track files.
  EXPECT_EQ(TextsOf(model.InstalledRows()), std::vector<std::string>(16, "Missing File, , "));
  EXPECT_EQ(model.BrowserFolder(), TracksetDirIn(gameDir_));
  EXPECT_EQ(model.Labels(), kCleared);
}

TEST_F(MainWindowModelTest, AStaleSettingAsksAgainAndACancelRepeatsTheQuestion) {
  MakeStoredDemoGame();
  // Must follow MakeStoredDemoGame, so that the folder that does not exist is the setting the
  // start finds, while the demo game stays on disk to be chosen.
  StoreGameDir(temp_.Join("Removed"));
  // The empty string is a cancelled dialog. It uses up the first question, the model asks again,
  // and the second answer ends the loop, hence two messages and two dialogs.
  dialogs_.answers = {"", GameExePathIn(gameDir_)};
  const MainWindowModel& model = StartModel();

  // The exact comparison also shows that neither folder announcement appears: the demo game
  // already has its circuits and its trackset folder.
  EXPECT_EQ(MessageTexts(messages_.shown), std::vector<std::string>(2, kNotFound));
  EXPECT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(model.Game().GameDir, gameDir_);
  EXPECT_EQ(TextsOf(model.InstalledRows()), SeasonRows());
}

TEST_F(MainWindowModelTest, AStoredGameListsItsSixteenCircuitsWithTheLabelsCleared) {
  MakeStoredDemoGame();
  const MainWindowModel& model = StartModel();

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(TextsOf(model.InstalledRows()), SeasonRows());
  ASSERT_EQ(model.InstalledRows().size(), 16u);
  // File numbers start at 1 and rows at 0, so row k - 1 belongs to file k; Monza, file 12, is row
  // 11.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(model.InstalledRows()[k - 1].path, F1CT(gameDir_, k));
  EXPECT_EQ(model.Labels(), kCleared);
  EXPECT_EQ(model.CurrentInfo().Name, "Adelaide");  // the reading of the last row stays
  EXPECT_EQ(model.BrowserFolder(), TracksetDirIn(gameDir_));
  EXPECT_TRUE(model.NewSetRows().empty());
  EXPECT_EQ(model.SelectedNewSetRow(), -1);
  EXPECT_EQ(model.TrackListPath(), "");
  EXPECT_EQ(model.TrackSetPath(), "");
  EXPECT_EQ(model.CurrentFile(), "");
}

// The rows are read one after another into the same circuit data, and a missing file replaces the
// name alone. Country and year are therefore left over from the row before, or blank when nothing
// was read yet.
TEST_F(MainWindowModelTest, AMissingInstalledFileTakesThePreviousCountryAndYear) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    // Zero-based row and its full text. The remaining rows must equal SeasonRows, so a case lists
    // just its differences, with the missing row last.
    std::vector<std::pair<std::size_t, std::string>> rows;  // the rows that differ
  };
  const std::vector<Case> cases = {
      {"f1ct05 missing after Monza",
       [&] {
         // Putting Monza in file 4 gives the row before the gap known values, so the Italy and
         // 1994 of row 4 can be traced to it.
         ASSERT_TRUE(local_->CopyFile(F1CT(gameDir_, 12), F1CT(gameDir_, 4)).ok());
         ASSERT_TRUE(local_->DeleteFile(F1CT(gameDir_, 5)).ok());
       },
       {{3, "Monza, Italy, 1994"}, {4, "Missing File, Italy, 1994"}}},
      {"f1ct01 missing on the first start",
       [&] { ASSERT_TRUE(local_->DeleteFile(F1CT(gameDir_, 1)).ok()); },
       {{0, "Missing File, , "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the game for each case; otherwise the files overwritten or deleted by the case
    // before would still be spoiled.
    std::filesystem::remove_all(gameDir_);
    MakeStoredDemoGame();
    c.spoil();
    // A new start must begin with an empty reading: the second case expects a blank country and
    // year although an earlier model has read a full season.
    const MainWindowModel& model = StartModel();
    std::vector<std::string> expected = SeasonRows();
    for (const auto& [row, text] : c.rows) expected[row] = text;
    EXPECT_EQ(TextsOf(model.InstalledRows()), expected);
    // Relies on the missing row being the last entry of the case: row 4 in the first, row 0 in the
    // second.
    EXPECT_TRUE(model.InstalledRows()[c.rows.back().first].missing);
  }
}

// The file types are registered on the first start only: the record it
// leaves keeps every later start from registering again.
TEST_F(MainWindowModelTest, RegistersTheFileTypesOnceAndOnlyOnce) {
  MakeStoredDemoGame();
  StartModel();
  ASSERT_FALSE(starter_.started.empty());
  // With a registry editor the types go into a .reg file that regedit is started with; elsewhere a
  // desktop entry is written under the data folder. The branch is chosen at compile time, so a
  // build checks one of them.
  if constexpr (platform::kHasRegistryEditor) {
    EXPECT_TRUE(local_->IsFile(JoinPath(programDir_, "pitboard.reg")));
    EXPECT_EQ(starter_.started[0][0], "c:\\windows\\regedit.exe");
  } else {
    EXPECT_TRUE(local_->IsFile(JoinPath(JoinPath(dataDir_, "applications"), "pitboard.desktop")));
  }
  // A second start writes nothing anywhere and starts nothing.
  const auto before = TakeSnapshot(temp_.path());
  // The count and the snapshot are both taken after the first start, whose writing and starting is
  // expected, so any difference later belongs to the second one.
  const std::size_t starts = starter_.started.size();
  StartModel();
  EXPECT_EQ(starter_.started.size(), starts);
  EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);
}

// The program of an installed package reads the package's dictionary where
// none lies beside it, and leaves the file types to the package.
TEST_F(MainWindowModelTest, AnInstalledPackagesProgramTakesItsDictionaryAndTypes) {
  MakeStoredDemoGame();
  // Must be set before StartModel. It names the program's folder, the folder that receives
  // language.dic below and the path of the type description.
  installed_ = {programDir_, temp_.Join("share"), temp_.Join("pitboard.xml")};
  const std::string dictionary =
      temp_.Write(JoinPath("share", "language.dic"), "[English]\r\nItaly=Italia\r\n");
  temp_.Write("pitboard.xml", MimeTypesXml());

  MainWindowModel& model = StartModel();
  EXPECT_EQ(model.Naming().dictionaryPath, dictionary);
  // The dictionary holds a single entry, so Italy becomes Italia in Monza's row, showing that the
  // package's file was really used.
  EXPECT_EQ(model.InstalledRows()[11].text, "Monza, Italia, 1994");
  // These three checks cover both ways of registering, so the test holds on either kind of
  // platform.
  EXPECT_TRUE(starter_.started.empty());
  EXPECT_FALSE(local_->IsFile(JoinPath(programDir_, "pitboard.reg")));
  EXPECT_FALSE(local_->IsFolder(JoinPath(dataDir_, "applications")));
}

// ---- The command line --------------------------------------------------------

TEST_F(MainWindowModelTest, TheCommandLineOpensATrackListAndRecordsATrackSet) {
  MakeStoredDemoGame();
  const std::string list = EncodeTrackList({Trackset("lakeside.dat"), Trackset("cote.dat")});
  const std::string trk = temp_.Write("season.trk", list);
  const std::string upper = temp_.Write("SEASON2.TRK", list);
  const std::string trs = temp_.Write("season.trs", "a track set");
  const std::string dat = Trackset("lakeside.dat");
  const std::string folder = temp_.Join("folder.trk");
  ASSERT_TRUE(local_->CreateFolder(folder).ok());
  const std::string hidden = temp_.Write(".hidden.trk", list);
  // A leading dot hides a file on Unix-like systems but not on Windows, so the file is also hidden
  // explicitly.
  testing::HideFile(hidden);
  const std::string missing = temp_.Join("missing.trk");
  // The length is passed because the content includes a zero byte; built from the literal alone,
  // the string would end before it.
  const std::string damaged = temp_.Write("damaged.trk", std::string("\x20\x00", 2));

  auto notFound = [](const std::string& path) {
    return "The file '" + path + "' does not exist !";
  };
  struct Case {
    const char* what;
    std::string commandLine;
    std::string message;  // empty: none
    std::string trackListPath;
    std::string trackSetPath;
    bool loaded;
  };
  // A quote is stripped at either end on its own, so an unpaired one still opens the list. A track
  // set is recorded by path but adds no rows, whereas a path that is refused leaves both paths
  // empty.
  const std::vector<Case> cases = {
      {"no argument", "", "", "", "", false},
      {"in double quotes", "\"" + trk + "\"", "", trk, "", true},
      {"a quote at the start only", "\"" + trk, "", trk, "", true},
      {"a quote at the end only", trk + "\"", "", trk, "", true},
      {"upper-case .TRK", upper, "", upper, "", true},
      {"a track set", "\"" + trs + "\"", "", "", trs, false},
      {"a circuit file", dat, "The file '" + dat + "' is not a valid Pitboard file !", "", "",
       false},
      {"a missing file", "\"" + missing + "\"", notFound(missing), "", "", false},
      {"a folder", folder, notFound(folder), "", "", false},
      {"a hidden file", hidden, notFound(hidden), "", "", false},
      {"a damaged track list", damaged, "The file '" + damaged + "' is not a valid track list !",
       "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture keeps messages across starts, so without this a case would count those of the
    // cases before it.
    messages_.shown.clear();
    const MainWindowModel& model = StartModel(c.commandLine);
    if (c.message.empty()) {
      EXPECT_TRUE(messages_.shown.empty());
    } else {
      // Exactly one message per refused argument, checked before it is indexed.
      ASSERT_EQ(messages_.shown.size(), 1u);
      EXPECT_EQ(messages_.shown[0].text, c.message);
      EXPECT_EQ(messages_.shown[0].style, MessageStyle::kExclamation);
      EXPECT_EQ(messages_.shown[0].title, "Command Line Error");
    }
    EXPECT_EQ(model.TrackListPath(), c.trackListPath);
    EXPECT_EQ(model.TrackSetPath(), c.trackSetPath);
    EXPECT_EQ(model.NewSetRows(), c.loaded ? LakesideAndCote() : std::vector<NewSetRow>{});
    // Opening a list chooses no circuit and shows none.
    EXPECT_EQ(model.CurrentFile(), "");
    EXPECT_EQ(model.Labels(), kCleared);
    EXPECT_EQ(model.SelectedNewSetRow(), -1);
  }
}

// ---- The installed set and the browser ---------------------------------------

TEST_F(MainWindowModelTest, ClickingAnInstalledRowShowsItsCircuit) {
  MakeStoredDemoGame();
  MainWindowModel& model = StartModel();
  EXPECT_EQ(model.ClickInstalled(0), Changed::kLabels);
  EXPECT_EQ(model.CurrentFile(), F1CT(gameDir_, 1));
  EXPECT_EQ(model.Labels()[0], "Interlagos");
  EXPECT_EQ(model.Labels()[1], "Brazil");
  EXPECT_EQ(model.Labels()[4], "1994");

  // A track file deleted since: its name says so, the labels are emptied,
  // and the other fields keep the reading before.
  ASSERT_TRUE(local_->DeleteFile(F1CT(gameDir_, 3)).ok());
  EXPECT_EQ(model.ClickInstalled(2), Changed::kLabels);
  EXPECT_EQ(model.CurrentFile(), F1CT(gameDir_, 3));
  EXPECT_EQ(model.Labels(), kCleared);
  EXPECT_EQ(model.CurrentInfo().Name, "Missing File");
  // Brazil comes from the click on row 0, not from the deleted circuit: a failed read replaces the
  // name and leaves the country alone.
  EXPECT_EQ(model.CurrentInfo().Country, "Brazil");

  // The two nearest rows outside the valid range of 0 to 15. Both must be ignored without
  // disturbing the current file.
  for (int row : {-1, 16}) {
    EXPECT_EQ(model.ClickInstalled(row), Changed::kNothing);
    EXPECT_EQ(model.CurrentFile(), F1CT(gameDir_, 3));
  }
}

TEST_F(MainWindowModelTest, ClickingAFileJoinsItToTheFolderAsTheListGivesIt) {
  MakeStoredDemoGame();
  MainWindowModel& model = StartModel();
  const std::string trackset = TracksetDirIn(gameDir_);
  EXPECT_EQ(model.ClickFile(trackset, "lakeside.dat"), Changed::kLabels);
  EXPECT_EQ(model.CurrentFile(), Trackset("lakeside.dat"));
  EXPECT_EQ(model.Labels(), kLakesideLabels);

  // A folder ending in its separator, as a root does, keeps it: the path
  // holds two in a row, which the file system accepts.
  const std::string sep(1, platform::kDirSep);
  EXPECT_EQ(model.ClickFile(trackset + sep, "cote.dat"), Changed::kLabels);
  EXPECT_EQ(model.CurrentFile(), trackset + sep + sep + "cote.dat");
  EXPECT_EQ(model.Labels()[0], "Circuit de la C\xF4te");

  // An empty file list has no selected file.
  EXPECT_EQ(model.ClickFile(trackset, ""), Changed::kNothing);
  // The ignored click must not replace the current file, or a following double-click would add the
  // bare folder.
  EXPECT_EQ(model.CurrentFile(), trackset + sep + sep + "cote.dat");

  // Exact equality: changing the folder reports no change of labels, so the circuit shown before
  // stays on view.
  EXPECT_EQ(model.ChangeFolder(gameDir_), Changed::kBrowserFolder);
  EXPECT_EQ(model.BrowserFolder(), gameDir_);
}

TEST_F(MainWindowModelTest, GameLocationListsTheChosenGameInItsEditionAndKeepsTheNewSet) {
  MakeStoredDemoGame();
  const std::string french = temp_.Join("GP2FR");
  ASSERT_TRUE(MakeDemoGame(french, *local_).ok());
  // Done after the demo game is built, to give its gp2.exe the length by which the model takes it
  // for the French edition.
  ASSERT_TRUE(local_->SetFileLength(GameExePathIn(french), 5707369).ok());
  // Only a French section exists. Italy therefore turns into Italie for the French game, and the
  // return to the English one must bring back the plain season rows.
  temp_.Write(JoinPath("Program", "language.dic"), "[French]\r\nItaly=Italie\r\n");
  const std::string trk = temp_.Write("season.trk", EncodeTrackList({Trackset("lakeside.dat")}));
  MainWindowModel& model = StartModel(trk);
  const std::vector<NewSetRow> newSet = model.NewSetRows();
  ASSERT_EQ(newSet.size(), 1u);
  EXPECT_EQ(model.Naming().dictionaryPath, JoinPath(programDir_, "language.dic"));

  // One answer per call of ChooseGameLocation: first to the French game, then back.
  dialogs_.answers = {GameExePathIn(french), GameExePathIn(gameDir_)};
  const Changed changes = model.ChooseGameLocation();
  // Tests single flags instead of equality, so other parts may be reported as changed as well.
  EXPECT_TRUE(Has(changes, Changed::kInstalledSet));
  EXPECT_TRUE(Has(changes, Changed::kBrowserFolder));
  EXPECT_EQ(model.Game().GameDir, french);
  EXPECT_EQ(model.Game().GameEdition, Edition::French);
  EXPECT_EQ(model.Naming().edition, Edition::French);
  ASSERT_EQ(model.InstalledRows().size(), 16u);
  EXPECT_EQ(model.InstalledRows()[11].text, "Monza, Italie, 1994");
  EXPECT_EQ(model.BrowserFolder(), TracksetDirIn(french));

  model.ChooseGameLocation();
  EXPECT_EQ(model.Game().GameEdition, Edition::English);
  EXPECT_EQ(TextsOf(model.InstalledRows()), SeasonRows());
  // The rows survive two changes of game, although their paths lie in the trackset folder of one
  // of them.
  EXPECT_EQ(model.NewSetRows(), newSet);
  EXPECT_EQ(model.TrackListPath(), trk);
  EXPECT_EQ(model.Labels(), kCleared);
  EXPECT_TRUE(messages_.shown.empty());
}

// ---- Installing and leaving ----------------------------------------------------

TEST_F(MainWindowModelTest, InstallingEmptiesTheNewSetAndListsTheGameAgain) {
  MakeStoredDemoGame();
  MainWindowModel& model = StartModel();
  AddFromTrackset("lakeside.dat");
  AddFromTrackset("cote.dat");
  // Selects a row and fills the labels, so that the checks for no selection and empty labels
  // afterwards have something to detect.
  model.ClickNewSet(1);

  Changed changes = Changed::kNothing;
  ASSERT_TRUE(model.InstallNewSet(changes));
  ExpectInStep();
  EXPECT_TRUE(messages_.shown.empty());
  // Busy is switched on once and off once, in that order, even though the installation also lists
  // the game again.
  EXPECT_EQ(busy_.calls, (std::vector<bool>{true, false}));
  for (Changed part : {Changed::kInstalledSet, Changed::kNewSet, Changed::kLabels,
                       Changed::kSelection, Changed::kBrowserFolder})
    EXPECT_TRUE(Has(changes, part));
  EXPECT_TRUE(model.NewSetRows().empty());
  EXPECT_EQ(model.SelectedNewSetRow(), -1);
  std::vector<std::string> expected = SeasonRows();
  // New Set row i replaces installed row i: two new rows take files 1 and 2, and the other 14
  // circuits stay as they were.
  expected[0] = kLakesideRow;
  expected[1] = kCoteRow;
  EXPECT_EQ(TextsOf(model.InstalledRows()), expected);
  EXPECT_EQ(ReadFileBytes(F1CT(gameDir_, 1)), ReadFileBytes(Trackset("lakeside.dat")));
  EXPECT_EQ(model.Labels(), kCleared);
}

// A refused or failed installation says why and keeps everything: the New
// Set, its selection, the lists, the labels and every file of the game.
TEST_F(MainWindowModelTest, ARefusedOrFailedInstallationKeepsTheNewSet) {
  FaultyFileSystem failing;
  // Fails from the first change onward. Starting the model and adding rows still have to work on
  // this file system, so the failure surfaces during installation.
  failing.FailChangesFrom(1);
  struct Case {
    const char* what;
    std::function<void()> spoil;
    // A reference, so the file system must outlive the table; both candidates do, one in the
    // fixture and one declared above.
    FileSystem& files;
    std::function<std::string()> message;
  };
  const std::vector<Case> cases = {
      {"gp2.exe of no known size",
       [&] { ASSERT_TRUE(local_->SetFileLength(GameExePathIn(gameDir_), 1234).ok()); }, *local_,
       [&] { return ExeSizeUnknownMessage(GameExePathIn(gameDir_), 1234); }},
      {"a failing file system", [] {}, failing, [] { return std::string("medium gone"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(gameDir_);
    MakeStoredDemoGame();
    busy_.calls.clear();
    messages_.shown.clear();
    MainWindowModel& model = StartModel("", c.files);
    AddFromTrackset("lakeside.dat");
    AddFromTrackset("cote.dat");
    model.ClickNewSet(1);
    // Spoils the game after the model has started and the rows are added, so the installation is
    // the step that meets the problem.
    c.spoil();
    // Taken after the spoiling, which changes gp2.exe itself and would otherwise count as damage
    // done by the installation.
    const auto gameBefore = TakeSnapshot(gameDir_);
    const auto installedBefore = TextsOf(model.InstalledRows());
    const auto labelsBefore = model.Labels();
    const TrackInfo infoBefore = model.CurrentInfo();
    // Starts as true, so the check below fails if no message ever runs the hook. The hook samples
    // the busy state while the message is up, which must already be over by then.
    bool busyAtMessage = true;
    messages_.onShow = [&](const FakeMessageBox::Shown&) { busyAtMessage = busy_.busy; };

    // Starts with a flag set, to prove that a failed installation resets the result to kNothing
    // instead of leaving it untouched.
    Changed changes = Changed::kLabels;
    EXPECT_FALSE(model.InstallNewSet(changes));
    // The hook holds a reference to a variable of this loop pass, so it has to be removed before
    // that variable goes out of scope.
    messages_.onShow = nullptr;
    EXPECT_EQ(changes, Changed::kNothing);
    ASSERT_EQ(messages_.shown.size(), 1u);
    // Looks for the reason inside the text, leaving room for other words around it.
    EXPECT_THAT(messages_.shown[0].text, HasSubstr(c.message()));
    EXPECT_EQ(messages_.shown[0].style, MessageStyle::kExclamation);
    EXPECT_EQ(messages_.shown[0].title, "Install Set");
    EXPECT_EQ(busy_.calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(busyAtMessage);
    EXPECT_EQ(model.NewSetRows(), LakesideAndCote());
    EXPECT_EQ(model.SelectedNewSetRow(), 1);
    ExpectInStep();
    EXPECT_EQ(TextsOf(model.InstalledRows()), installedBefore);
    EXPECT_EQ(model.Labels(), labelsBefore);
    EXPECT_EQ(model.CurrentInfo(), infoBefore);
    EXPECT_TRUE(TakeSnapshot(gameDir_) == gameBefore);
  }
}

TEST_F(MainWindowModelTest, LeavingAsksToInstallOnlyWithRowsInTheNewSet) {
  struct Case {
    const char* what;
    bool rows;
    Answer answer;
    bool refuse;  // gp2.exe of no known size
    bool ends;
    bool installed;
  };
  // Leaving is called off in one case alone: the player wants to install and the installation is
  // refused. Without rows no question is asked, so the answer given there goes unused.
  const std::vector<Case> cases = {
      {"no rows", false, Answer::kYes, false, true, false},
      {"No", true, Answer::kNo, false, true, false},
      {"Yes", true, Answer::kYes, false, true, true},
      {"Yes, then a refused installation", true, Answer::kYes, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(gameDir_);
    MakeStoredDemoGame();
    messages_.shown.clear();
    MainWindowModel& model = StartModel();
    if (c.rows) AddFromTrackset("lakeside.dat");
    if (c.refuse) {
      ASSERT_TRUE(local_->SetFileLength(GameExePathIn(gameDir_), 1234).ok());
    }
    // Read after the optional spoiling and before Exit, as the reference for the cases that must
    // leave the track file alone.
    const std::string trackBefore = ReadFileBytes(F1CT(gameDir_, 1));
    messages_.answers = {c.answer};
    EXPECT_EQ(model.Exit(), c.ends);
    // Drops an answer that was not asked for, as in the case without rows, so it cannot reach a
    // message of the next start.
    messages_.answers.clear();
    if (!c.rows) {
      EXPECT_TRUE(messages_.shown.empty());
      continue;
    }
    ASSERT_GE(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, kExitQuestion);
    EXPECT_EQ(messages_.shown[0].style, MessageStyle::kYesNoQuestion);
    EXPECT_EQ(messages_.shown[0].title, "Exit");
    // A refused installation adds its own message after the question, making two; otherwise the
    // question stands alone.
    EXPECT_EQ(messages_.shown.size(), c.refuse ? 2u : 1u);
    // Compares two truth values, so it also fails when the circuit was copied although the case
    // expects no installation.
    EXPECT_EQ(ReadFileBytes(F1CT(gameDir_, 1)) == ReadFileBytes(Trackset("lakeside.dat")),
              c.installed);
    if (!c.installed) {
      EXPECT_EQ(ReadFileBytes(F1CT(gameDir_, 1)), trackBefore);
    }
    // Installing empties the New Set. After No or a refusal the one added row is still there.
    EXPECT_EQ(model.NewSetRows().size(), c.installed ? 0u : 1u);
  }
}

}  // namespace
}  // namespace pitboard
