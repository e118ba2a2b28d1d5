// The game: "&GP2 Location", "&Install Set" and a refused installation,
// and the two kept seasons of the "&Configuration" menu.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_questions.h"
#include "scenarios/window_scenario.h"
#include "support/season_rows.h"

namespace pitboard::scenarios {
namespace {

const Question kGameLocationDialog =
    OpenDialog("Select GP2 Path", "gp2.exe|gp2.exe", DialogFlags::kHideReadOnly, "%I");

}  // namespace

// Each row gives the dialogs their answers beforehand and states only the parts of the window it
// is about. Lists, labels, folder, stored game folders and busy calls that a row doesn't mention
// are not compared, but its questions always are.
std::vector<WindowScenario> GameScenarios() {
  // The installed circuit 2 sits in the middle, at position 2, so installing puts it where it
  // already was. Only positions 1 and 3 change, which is why the expected files name
  // InstalledFile(1) and InstalledFile(3) alone.
  const std::vector<Circuit> composed = {Custom("lakeside.dat"), Game(2), Custom("cote.dat")};
  // The smallest New Set that can be installed: its one circuit goes to the first position, so
  // InstalledFile(1) is the file to look at afterwards.
  const std::vector<Circuit> lakeside = {Custom("lakeside.dat")};
  // The other game's first file is missing: its row takes the country and
  // year of the reading before it, the last installed circuit of the game
  // shown before, or the circuit double-clicked last.
  std::vector<std::string> otherGame = InstalledRows(1, 16);
  // Index 0 is the row of f1ct01.dat, the file the set-up removes from the other game. The removal
  // comes after DemoGame in the set-up because arrangements are carried out in order and the file
  // must exist to be deleted.
  otherGame[0] = "Missing File, Australia, 1994";
  // The other fifteen rows are the same in both lists, since their files are present; only the row
  // of the missing file depends on what was read before it.
  std::vector<std::string> otherGameAfterLakeside = otherGame;
  // Here lakeside.dat was double-clicked before the game was chosen, so the missing row takes that
  // circuit's country and year instead of those of the last installed one.
  otherGameAfterLakeside[0] = "Missing File, Canada, 1997";
  // The installed set expected after composed is installed: index 0 takes lakeside, index 2 takes
  // cote, and index 1 keeps its text because the same circuit was put back there.
  std::vector<std::string> installed = InstalledRows(1, 16);
  installed[0] = RowOf("lakeside.dat");
  installed[2] = RowOf("cote.dat");
  // Unchanged compares with the bytes read just after the window opened, so in the undo and
  // restore rows it means the season from before any installation. Restoring follows two
  // installations on purpose: undoing only the last would leave lakeside in the first file. Each
  // installation or undo expects one busy pair, true then false, and the refused installation
  // expects the pair too. There MediumGone comes after the New Set is composed and just before the
  // command, so the installation is what meets the failing changes.
  return {
      {.name = "choosing another game lists its sixteen rows and shows its trackset folder",
       .setUp = StoredDemoGame({DemoGame("%W/Other"), Removed("%W/Other/circuits/f1ct01.dat")}),
       .dialogAnswers = {"%W/Other/gp2.exe"},
       .gestures = {Choose(Command::kGP2Location)},
       .expected = {.asked = {kGameLocationDialog},
                    .rows = {{ListBox::kList1, otherGame},
                             {ListBox::kFile1, testing::DemoTracksetNames()}},
                    .labels = EmptyLabels(),
                    .folder = "%W/Other/circuits/trackset",
                    .storedGameDirs = {{"%W/Other"}}}},

      {.name = "choosing another game keeps the New Set",
       .setUp = StoredDemoGame({DemoGame("%W/Other"), Removed("%W/Other/circuits/f1ct01.dat")}),
       .dialogAnswers = {"%W/Other/gp2.exe"},
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kGP2Location)},
       .expected = {.asked = {kGameLocationDialog},
                    .rows = {{ListBox::kList1, otherGameAfterLakeside},
                             {ListBox::kList2, TextsOf(lakeside)}},
                    .newSet = PathsOf(lakeside)}},

      {.name = "choosing the game twice lists sixteen rows each time",
       .setUp = StoredDemoGame({DemoGame("%W/Other"), Removed("%W/Other/circuits/f1ct01.dat")}),
       .dialogAnswers = {"%W/Other/gp2.exe", "%G/gp2.exe"},
       .gestures = {Choose(Command::kGP2Location), Choose(Command::kGP2Location)},
       .expected = {.asked = {kGameLocationDialog, kGameLocationDialog},
                    .rows = {{ListBox::kList1, InstalledRows(1, 16)}},
                    .folder = "%T",
                    .storedGameDirs = {{"%W/Other", "%G"}}}},

      {.name = "installing from the button puts the New Set into the game and lists the "
               "installed set again",
       .gestures = Steps({DoubleClickEach(composed), {Choose(Command::kInstallSet)}}),
       .expected = {.rows = {{ListBox::kList1, installed}, {ListBox::kList2, {}}},
                    .labels = EmptyLabels(),
                    .folder = "%T",
                    .newSet = std::vector<std::string>{},
                    .files = {SameBytes(InstalledFile(1), TracksetFile("lakeside.dat")),
                              SameBytes(InstalledFile(3), TracksetFile("cote.dat"))},
                    .busy = {{true, false}}}},

      {.name = "a refused installation says why and keeps the New Set, the installed set and "
               "the labels",
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"),
                    Click(ListBox::kFile1, "cote.dat"), MediumGone(), Choose(Command::kInstallSet)},
       .expected = {.asked = {InstallRefused()},
                    .rows = {{ListBox::kList1, InstalledRows(1, 16)},
                             {ListBox::kList2, TextsOf(lakeside)}},
                    .labels = LabelsOf("cote.dat"),
                    .files = {Unchanged(InstalledFile(1)), Unchanged("%G/gp2.exe")},
                    .busy = {{true, false}}}},

      {.name = "undoing the last installation puts back the season before it",
       .answers = {Answer::kYes},
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kInstallSet),
                    Choose(Command::kUndoLast)},
       .expected = {.asked = {Message(
                        "Undo Last Installation", MessageStyle::kYesNoQuestion,
                        "Put back the season that GP2 had before the last installation ?")},
                    .rows = {{ListBox::kList1, InstalledRows(1, 16)}, {ListBox::kList2, {}}},
                    .files = {Unchanged(InstalledFile(1)), Unchanged("%G/gp2.exe")},
                    .busy = {{true, false, true, false}}}},

      {.name = "restoring the original season after two installations puts back the first",
       .answers = {Answer::kYes},
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kInstallSet),
                    DoubleClick(ListBox::kFile1, "cote.dat"), Choose(Command::kInstallSet),
                    Choose(Command::kRestoreOriginal)},
       .expected = {.asked = {Message("Restore Original Season", MessageStyle::kYesNoQuestion,
                                      "Put back the season that GP2 had before its first "
                                      "installation by Pitboard ?")},
                    .rows = {{ListBox::kList1, InstalledRows(1, 16)}},
                    .files = {Unchanged(InstalledFile(1)), Unchanged("%G/gp2.exe")}}},
  };
}

}  // namespace pitboard::scenarios
