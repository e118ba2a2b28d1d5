/*
 * Plays one row of the scenario table against a window driver and checks the outcome with
 * GoogleTest. PlayScenario arranges the world, opens the window, keeps the bytes of files that
 * must not change, sends the gestures through Play and ends in CheckExpected. Most gestures go to
 * the driver, while a vanishing file and a lost medium act on the world's file system. The driver
 * factory and the program folder live in function-local statics that UseWindowDriver and
 * UseProgramFiles fill, and the table's tests fail at once while no factory is set.
 */
#include "scenarios/scenario_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/game_setup.h"
#include "files/track_list.h"
#include "platform/paths.h"
#include "scenarios/scenario_world.h"
#include "support/temp_folder.h"

namespace pitboard::scenarios {
namespace {

// The row a gesture means: its index, or the row that shows its text.
std::optional<int> RowIn(const WindowDriver& window, ListBox list, const RowRef& row) {
  // An index passes through unchecked, so a negative one, meaning no row, reaches the caller as it
  // is.
  if (row.text.empty()) return row.index;
  const std::vector<std::string> rows = window.Rows(list);
  const auto found = std::find(rows.begin(), rows.end(), row.text);
  // A missing text fails the test without stopping it: the caller skips this gesture and plays the
  // next. Of several equal rows the topmost is taken.
  if (found == rows.end()) {
    ADD_FAILURE() << NameOf(list) << " shows no row \"" << row.text << "\"";
    return std::nullopt;
  }
  return static_cast<int>(found - rows.begin());
}

// A click on a row, as the player clicks it: on Drive1 the drive list is
// opened and the row clicked in it.
void ClickRow(WindowDriver& window, ListBox list, int row) {
  if (list == ListBox::kDrive1) {
    window.ChooseDrive(row);
    return;
  }
  window.Click(list, row);
}

// Kinds that concern no row return before the row lookup, which could otherwise report a failure
// for a row they never meant.
void Play(const Gesture& gesture, ScenarioWorld& world, WindowDriver& window) {
  if (gesture.kind == Gesture::Kind::kChoose) {
    window.Choose(gesture.command);
    // Opened, the find window walks the trackset folder: the player waits
    // for it.
    if (gesture.command == Command::kFindCircuits) window.WaitForSearch();
    return;
  }
  if (gesture.kind == Gesture::Kind::kFindText) {
    // The text to type travels in the gesture's path field and is not expanded.
    window.TypeFindText(gesture.path);
    return;
  }
  if (gesture.kind == Gesture::Kind::kSortFound) {
    window.SortFound(gesture.column);
    return;
  }
  if (gesture.kind == Gesture::Kind::kFileVanishes) {
    EXPECT_TRUE(world.files.DeleteFile(world.Expand(gesture.path)).ok()) << gesture.path;
    return;
  }
  if (gesture.kind == Gesture::Kind::kMediumGone) {
    // Counts from the changes made so far: after 5 of them the argument is 6, the very next
    // change.
    world.files.FailChangesFrom(world.files.changes() + 1);
    return;
  }
  // Looked up only now, because earlier gestures may have moved the rows.
  const std::optional<int> row = RowIn(window, gesture.list, gesture.row);
  if (!row) return;
  switch (gesture.kind) {
    case Gesture::Kind::kClick:
      ClickRow(window, gesture.list, *row);
      return;
    case Gesture::Kind::kDoubleClick:
      window.DoubleClick(gesture.list, *row);
      return;
    case Gesture::Kind::kDrag:
      window.Drag(gesture.list, *row, gesture.toRow);
      return;
    case Gesture::Kind::kType:
      // The player selects the row first with a click, then types.
      if (*row >= 0) ClickRow(window, gesture.list, *row);
      window.Type(gesture.list, gesture.key);
      // Ctrl+F starts the same search as the menu entry, so later gestures must wait for its table
      // here too.
      if (gesture.key == Key::kFind) window.WaitForSearch();
      return;
    default:
      return;
  }
}

std::vector<Question> QuestionsOf(const std::vector<ScenarioWorld::Asked>& asked) {
  std::vector<Question> questions;
  for (const ScenarioWorld::Asked& one : asked) questions.push_back(one.question);
  return questions;
}

// The folder list shows the root, then every folder down to the open one,
// which is selected.
void CheckFolder(const ScenarioWorld& world, const WindowDriver& window,
                 const std::string& folder) {
  // With "/" as separator and a root length of 1, "/tmp/game" gives the rows "/", "tmp" and
  // "game", and row 2 must be selected.
  const std::string path = world.Expand(folder);
  const std::size_t rootLength = platform::RootLength(path);
  std::string root = path.substr(0, rootLength);
  // The root row ends in a separator even where the path's root part lacks one.
  if (root.empty() || root.back() != platform::kDirSep) root += platform::kDirSep;
  std::vector<std::string> expected = {root};
  for (std::size_t start = rootLength; start < path.size();) {
    std::size_t end = path.find(platform::kDirSep, start);
    if (end == std::string::npos) end = path.size();
    // An empty piece, as between two separators in a row, makes no list row.
    if (end > start) expected.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  const std::vector<std::string> rows = window.Rows(ListBox::kDir1);
  EXPECT_EQ(window.Selected(ListBox::kDir1), static_cast<int>(expected.size()) - 1)
      << "the open folder's row in Dir1";
  // Guards the iterator range below, which would run past the end of a shorter list. Rows after
  // the open folder are allowed and not compared.
  ASSERT_GE(rows.size(), expected.size()) << "Dir1 shows too few rows for " << path;
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + expected.size()), expected)
      << "Dir1 from its root to the open folder";
}

void CheckFile(const ScenarioWorld& world, const FileCheck& check,
               const std::map<std::string, std::string>& atOpen) {
  const std::string path = world.Expand(check.path);
  switch (check.kind) {
    case FileCheck::Kind::kTrackList: {
      const std::string bytes = testing::ReadFileBytes(path);
      const std::vector<std::string> circuits = world.Expand(check.paths);
      const std::optional<std::vector<std::string>> held = DecodeTrackList(bytes);
      // A file that does not decode is compared as a one-entry placeholder, so the failure message
      // says what is wrong.
      EXPECT_EQ(held.value_or(std::vector<std::string>{"<no track list>"}), circuits) << path;
      // Equal circuits are not enough: the file must match the encoder's output byte for byte,
      // which also catches differences that decoding would pass over.
      EXPECT_EQ(bytes, EncodeTrackList(circuits)) << path;
      return;
    }
    case FileCheck::Kind::kSameBytesAs:
      // Compared inside EXPECT_TRUE so that a failure prints the paths and not the files' bytes.
      EXPECT_TRUE(testing::ReadFileBytes(path) == testing::ReadFileBytes(world.Expand(check.other)))
          << path << " holds other bytes than " << world.Expand(check.other);
      return;
    case FileCheck::Kind::kUnchanged:
      // The lookup throws for a path without an entry; PlayScenario records one for every
      // kUnchanged check, under the same expanded path.
      EXPECT_TRUE(testing::ReadFileBytes(path) == atOpen.at(path)) << path << " changed";
      return;
    case FileCheck::Kind::kFolder:
      EXPECT_TRUE(world.files.IsFolder(path)) << "no folder " << path;
      return;
  }
}

// The New Set's circuits as a player reads them back: saved through "&Save
// Track List As..." into a file of the scenario's folder. An empty New Set
// has nothing to save, and shows no rows.
void CheckNewSet(ScenarioWorld& world, WindowDriver& window,
                 const std::vector<std::string>& circuits) {
  if (circuits.empty()) {
    EXPECT_TRUE(window.Rows(ListBox::kList2).empty()) << "the New Set has rows";
    return;
  }
  const std::string readBack = world.Expand("%W/new-set-read-back.trk");
  // Replaces the whole answer queue, so the save dialog can only be given this file.
  world.dialogs.answers = {readBack};
  window.Choose(Command::kSaveTrackListAs);
  EXPECT_TRUE(world.dialogs.answers.empty()) << "\"&Save Track List As...\" asked for no file";
  world.dialogs.answers.clear();
  const std::optional<std::vector<std::string>> saved =
      DecodeTrackList(testing::ReadFileBytes(readBack));
  EXPECT_EQ(saved.value_or(std::vector<std::string>{"<nothing saved>"}), world.Expand(circuits))
      << "the New Set's circuits, in order";
}

// Keeps the order of the saves and any repeats, so a folder stored twice is expected twice.
std::vector<std::string> StoredGameDirs(const testing::FakeSettingsStore& settings) {
  std::vector<std::string> dirs;
  for (const testing::FakeSettingsStore::Saved& saved : settings.saves) {
    if (saved.application == kSettingsApplication && saved.section == kSettingsSection &&
        saved.key == kSettingsGameDirKey)
      dirs.push_back(saved.value);
  }
  return dirs;
}

void CheckExpected(const Expected& expected, ScenarioWorld& world, WindowDriver& window,
                   const std::map<std::string, std::string>& atOpen) {
  std::vector<Question> asked;
  // The table's questions carry marks, while the recorded ones hold this world's real paths.
  for (const Question& question : expected.asked) asked.push_back(world.Expand(question));
  EXPECT_EQ(QuestionsOf(world.asked()), asked) << "the questions asked, in order";
  EXPECT_TRUE(world.messages.answers.empty()) << "a scripted answer was never asked for";
  EXPECT_TRUE(world.dialogs.answers.empty()) << "a scripted file was never asked for";

  // Only the lists a scenario names are compared. The optional expectations below work alike:
  // unset means unchecked, whereas an empty value is still compared.
  for (const auto& [list, rows] : expected.rows)
    EXPECT_EQ(window.Rows(list), rows) << "the rows of " << NameOf(list);
  for (const auto& [list, row] : expected.selected)
    EXPECT_EQ(window.Selected(list), row) << "the selected row of " << NameOf(list);
  if (expected.labels) {
    EXPECT_EQ(window.Labels(), *expected.labels) << "Label1(0) to Label1(7)";
  }
  if (expected.folder) CheckFolder(world, window, *expected.folder);
  for (const auto& [command, enabled] : expected.enabled)
    EXPECT_EQ(window.Enabled(command), enabled) << NameOf(command);
  for (const FileCheck& check : expected.files) CheckFile(world, check, atOpen);
  if (expected.storedGameDirs) {
    EXPECT_EQ(StoredGameDirs(world.settings), world.Expand(*expected.storedGameDirs))
        << "the game folders stored";
  }
  if (expected.busy) {
    EXPECT_EQ(world.busy.calls, *expected.busy) << "the busy pointer";
  }

  if (expected.findShown) {
    EXPECT_EQ(window.FindShown(), *expected.findShown) << "whether the find window is on screen";
  }
  if (expected.findStatus) {
    EXPECT_EQ(window.FindStatus(), *expected.findStatus) << "the find window's status line";
  }

  EXPECT_EQ(window.Ended(), expected.ended) << "whether the program ended";
  EXPECT_EQ(window.Shown(), !expected.ended) << "whether the window is on screen";
  // Has to come last: reading the New Set back saves a file through a dialog, which would disturb
  // the checks of questions and answers above. An ended program has no window left to save from.
  if (expected.newSet && !window.Ended()) CheckNewSet(world, window, *expected.newSet);
}

// Being local to the function, the static is constructed on first use, whatever the order in which
// other globals are set up.
WindowDriverFactory& ChosenDriver() {
  static WindowDriverFactory factory;
  return factory;
}

std::string& ChosenProgramFiles() {
  static std::string folder;
  return folder;
}

class WindowScenarioTest : public ::testing::TestWithParam<WindowScenario> {};

TEST_P(WindowScenarioTest, Plays) {
  ASSERT_TRUE(ChosenDriver()) << "the test program chose no window driver";
  PlayScenario(GetParam(), ChosenDriver());
}

// GoogleTest wants unique names of letters, digits and underscores, which the scenarios' sentences
// are not, so TestNameOf supplies them.
INSTANTIATE_TEST_SUITE_P(Table, WindowScenarioTest, ::testing::ValuesIn(WindowScenarios()),
                         [](const ::testing::TestParamInfo<WindowScenario>& info) {
                           return TestNameOf(info.param);
                         });

}  // namespace

void PlayScenario(const WindowScenario& scenario, const WindowDriverFactory& makeDriver) {
  ScenarioWorld world(ChosenProgramFiles());
  for (const Arrangement& arrangement : scenario.setUp) {
    world.Arrange(arrangement);
    // A fatal assertion leaves only the function it stands in, so it is asked for here; otherwise
    // the scenario would play on a half-arranged disk.
    if (::testing::Test::HasFatalFailure()) return;
  }
  world.messages.answers.assign(scenario.answers.begin(), scenario.answers.end());
  for (const std::string& path : scenario.dialogAnswers)
    world.dialogs.answers.push_back(world.Expand(path));

  // The window goes before the world whose services it holds.
  const std::unique_ptr<WindowDriver> window = makeDriver();
  // Must precede Open, which may already ask questions. The callback refers to the local window,
  // so it must not be called after this function returns.
  world.RecordQuestions([&window] { return window->Shown(); });
  window->Open(world.Services(), world.DriveRoots(), world.Expand(scenario.commandLine));
  const std::size_t askedAtStart = world.asked().size();
  EXPECT_TRUE(window->Shown()) << "the window is not on screen once it opened";
  EXPECT_EQ(window->Caption(), "Pitboard v1.01.00");

  // Read after the start-up and before the first gesture, so kUnchanged covers what the gestures
  // do and not what opening the window wrote.
  std::map<std::string, std::string> atOpen;
  for (const FileCheck& check : scenario.expected.files) {
    if (check.kind == FileCheck::Kind::kUnchanged) {
      const std::string path = world.Expand(check.path);
      atOpen[path] = testing::ReadFileBytes(path);
    }
  }
  for (const Gesture& gesture : scenario.gestures) Play(gesture, world, *window);

  // With 2 questions asked during Open, entries 0 and 1 must have come with the window off screen
  // and entry 2 onwards with it on screen.
  for (std::size_t i = 0; i < world.asked().size(); ++i) {
    const ScenarioWorld::Asked& asked = world.asked()[i];
    EXPECT_EQ(asked.windowShown, i >= askedAtStart)
        << asked.question
        << (i < askedAtStart ? " came at the start-up with the window on screen"
                             : " came with the window off screen");
  }
  CheckExpected(scenario.expected, world, *window, atOpen);
}

void UseProgramFiles(std::string folder) { ChosenProgramFiles() = std::move(folder); }

void UseWindowDriver(WindowDriverFactory makeDriver) { ChosenDriver() = std::move(makeDriver); }

}  // namespace pitboard::scenarios
