// Clicks and the eight labels, and the browser's drive and folder lists.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {

// Builds the scenarios for showing a circuit by selecting it and for moving through the browser's
// drives and folders. Each one lists its gestures in order and states what the window should hold
// after the last of them; one also changes the stored game first. The order matters: a row of the
// New Set can be clicked only after double-clicks have added it.
std::vector<WindowScenario> ClickScenarios() {
  // Shared by the gestures and the expectations of the deleted file's scenario: cote.dat is row 1
  // of the New Set, and its text and path must stay there after the file is gone.
  const std::vector<Circuit> two = Customs({"lakeside.dat", "cote.dat"});
  // In the first scenario the click on cote.dat changes the labels in between, so the second click
  // on row 0 must show Interlagos anew. Rows count from 0 but installed files from 1, so removing
  // InstalledFile(2) affects row 1.
  return {
      {.name = "clicking an installed row shows its circuit, also on the row already selected",
       .gestures = {Click(ListBox::kList1, 0), Click(ListBox::kFile1, "cote.dat"),
                    Click(ListBox::kList1, 0)},
       .expected = {.selected = {{ListBox::kList1, 0}}, .labels = InterlagosLabels()}},

      {.name = "clicking a missing installed circuit empties the labels",
       .setUp = StoredDemoGame({Removed(InstalledFile(2))}),
       .gestures = {Click(ListBox::kList1, 0), Click(ListBox::kList1, 1)},
       .expected = {.labels = EmptyLabels()}},

      {.name = "clicking a file shows its circuit",
       .gestures = {Click(ListBox::kFile1, "cote.dat")},
       .expected = {.selected = {{ListBox::kFile1, 2}}, .labels = LabelsOf("cote.dat")}},

      {.name = "an arrow key moves the file list's selection and shows the circuit it reaches",
       .gestures = {Click(ListBox::kFile1, "cote.dat"), Type(ListBox::kFile1, kNoRow, Key::kUp)},
       .expected = {.selected = {{ListBox::kFile1, 1}}, .labels = LabelsOf("bergheim.dat")}},

      {.name = "clicking a New Set row shows its circuit, also on the row already selected",
       .gestures = Steps(
           {DoubleClickEach(Customs({"lakeside.dat", "cote.dat", "pampa.dat"})),
            {Click(ListBox::kList2, 1), Click(ListBox::kList1, 0), Click(ListBox::kList2, 1)}}),
       .expected = {.selected = {{ListBox::kList2, 1}}, .labels = LabelsOf("cote.dat")}},

      {.name = "clicking a New Set row whose file was deleted empties the labels and keeps the row",
       .gestures =
           Steps({DoubleClickEach(two), {FileVanishes("%T/cote.dat"), Click(ListBox::kList2, 1)}}),
       .expected = {.rows = {{ListBox::kList2, TextsOf(two)}},
                    .labels = EmptyLabels(),
                    .newSet = PathsOf(two)}},

      {.name = "choosing the second drive shows its folder and its files",
       .gestures = {Click(ListBox::kDrive1, 1)},
       .expected = {.rows = {{ListBox::kFile1, {"volume.dat"}}}, .folder = "%W/Volume"}},

      {.name = "a double-click on a folder row opens it",
       .gestures = {DoubleClick(ListBox::kDir1, "GP2")},
       .expected = {.rows = {{ListBox::kFile1, {}}}, .folder = "%G"}},

      {.name = "Enter on a folder row opens it",
       .gestures = {Type(ListBox::kDir1, "circuits", Key::kEnter)},
       .expected = {.rows = {{ListBox::kFile1, InstalledNames()}}, .folder = "%C"}},
  };
}

}  // namespace pitboard::scenarios
