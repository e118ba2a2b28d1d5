// The find window: opened by Ctrl+F and by its menu entry over the game's
// trackset folder, filtered as the player types, sorted by a header's
// click, and a source of the New Set by double-click and by drag and drop
// at a row, under the browser's rules.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {
namespace {

const Question kFull =
    Message("Pitboard", MessageStyle::kOk, "You can not add more than 16 track to your track set.");

// The demo's trackset files, in the order the walk finds them: by name.
const std::vector<std::string> kTrackset = {
    "azzurro.dat", "bergheim.dat", "cote.dat",     "dourada.dat", "kirinbay.dat", "lakeside.dat",
    "ostra.dat",   "pampa.dat",    "pinewood.dat", "redmesa.dat", "sierra.dat",   "waldberg.dat"};

const Gesture kCtrlF = Type(ListBox::kList1, kNoRow, Key::kFind);

std::vector<WindowScenario> OpeningScenarios() {
  return {
      {.name = "Ctrl+F opens the find window on every circuit of the trackset folder",
       .gestures = {kCtrlF},
       .expected = {.rows = {{ListBox::kFoundCircuits, FoundRowsOf(kTrackset)},
                             {ListBox::kList2, {}}},
                    .findShown = true,
                    .findStatus = "12 circuits"}},

      {.name = "the menu entry Find Circuits opens the find window",
       .gestures = {Choose(Command::kFindCircuits)},
       .expected = {.rows = {{ListBox::kFoundCircuits, FoundRowsOf(kTrackset)}},
                    .findShown = true,
                    .findStatus = "12 circuits"}},
  };
}

// Each letter filters at once; case and accents aside, every word must
// be in the name, the country, the year, the author or the file's name.
std::vector<WindowScenario> FilterScenarios() {
  struct Case {
    const char* name;
    const char* typed;
    std::vector<std::string> files;
    const char* status;
  };
  const Case cases[] = {
      {"typing a year in the find window keeps that year's circuits",
       "1998",
       {"bergheim.dat", "cote.dat", "ostra.dat", "pampa.dat"},
       "4 of 12 circuits"},
      {"typing in the find window finds a name without its accents",
       "cote",
       {"cote.dat"},
       "1 of 12 circuits"},
      {"typing two words in the find window keeps the circuits that hold both",
       "japan 1997",
       {"kirinbay.dat"},
       "1 of 12 circuits"},
      {"typing an author in capitals in the find window finds his circuits",
       "ERIK",
       {"ostra.dat"},
       "1 of 12 circuits"},
      {"typing what no circuit holds empties the find window's table",
       "monaco",
       {},
       "0 of 12 circuits"},
  };
  std::vector<WindowScenario> scenarios;
  for (const Case& filter : cases) {
    scenarios.push_back(
        {.name = filter.name,
         .gestures = {kCtrlF, FindText(filter.typed)},
         .expected = {.rows = {{ListBox::kFoundCircuits, FoundRowsOf(filter.files)}},
                      .findStatus = filter.status}});
  }
  return scenarios;
}

// A header's click sorts by its column; a second click turns it round.
std::vector<WindowScenario> SortScenarios() {
  return {
      {.name = "a click on the Laps header sorts the found circuits by their laps",
       .gestures = {kCtrlF, FindText("1998"), SortFound(FoundColumn::kLaps)},
       .expected = {.rows = {{ListBox::kFoundCircuits, FoundRowsOf({"cote.dat", "bergheim.dat",
                                                                    "pampa.dat", "ostra.dat"})}}}},

      {.name = "a second click on the Name header sorts the found circuits the other way",
       .gestures = {kCtrlF, FindText("1998"), SortFound(FoundColumn::kName),
                    SortFound(FoundColumn::kName)},
       .expected = {.rows = {{ListBox::kFoundCircuits,
                              FoundRowsOf(
                                  {"ostra.dat", "pampa.dat", "cote.dat", "bergheim.dat"})}}}},

      {.name = "a click on the Country header sorts every found circuit by its country",
       .gestures = {kCtrlF, SortFound(FoundColumn::kCountry)},
       .expected = {.rows = {{ListBox::kFoundCircuits,
                              FoundRowsOf({"pampa.dat", "bergheim.dat", "lakeside.dat", "cote.dat",
                                           "waldberg.dat", "pinewood.dat", "azzurro.dat",
                                           "kirinbay.dat", "dourada.dat", "sierra.dat", "ostra.dat",
                                           "redmesa.dat"})}}}},
  };
}

// The find window adds to the New Set as the browser does: the row's text,
// its path, the drop row, and the same refusals.
std::vector<WindowScenario> AddingScenarios() {
  const Circuit lakeside = Custom("lakeside.dat");
  const Circuit pampa = Custom("pampa.dat");
  return {
      {.name = "a double-click on a found circuit adds it to the New Set and shows it",
       .gestures = {kCtrlF, FindText("cote"), DoubleClick(ListBox::kFoundCircuits, 0)},
       .expected = {.rows = {{ListBox::kList2, RowsOf({"cote.dat"})}},
                    .labels = LabelsOf("cote.dat"),
                    .newSet = TracksetFiles({"cote.dat"})}},

      {.name = "a found circuit dragged onto a New Set row goes in at that row",
       .gestures = Steps({DoubleClickEach({lakeside, pampa}),
                          {kCtrlF, Drag(ListBox::kFoundCircuits, Found("sierra.dat").Row(), 1)}}),
       .expected = {.rows = {{ListBox::kList2,
                              RowsOf({"lakeside.dat", "sierra.dat", "pampa.dat"})}},
                    .newSet = TracksetFiles({"lakeside.dat", "sierra.dat", "pampa.dat"})}},

      {.name = "a found circuit already added from the file list is not added again",
       .gestures =
           Steps({DoubleClickEach({lakeside}),
                  {kCtrlF, DoubleClick(ListBox::kFoundCircuits, Found("lakeside.dat").Row()),
                   Drag(ListBox::kFoundCircuits, Found("lakeside.dat").Row(), 0)}}),
       .expected = {.rows = {{ListBox::kList2, RowsOf({"lakeside.dat"})}},
                    .newSet = TracksetFiles({"lakeside.dat"})}},

      {.name = "a seventeenth circuit from the find window is refused as the browser refuses it",
       .gestures = Steps({DoubleClickEach(Games(1, 16)),
                          {kCtrlF, DoubleClick(ListBox::kFoundCircuits, 0),
                           Drag(ListBox::kFoundCircuits, 1, 3)}}),
       .expected = {.asked = {kFull, kFull},
                    .rows = {{ListBox::kList2, TextsOf(Games(1, 16))}},
                    .newSet = PathsOf(Games(1, 16))}},
  };
}

}  // namespace

std::vector<WindowScenario> FindScenarios() {
  std::vector<WindowScenario> all;
  for (auto part : {OpeningScenarios, FilterScenarios, SortScenarios, AddingScenarios}) {
    std::vector<WindowScenario> rows = part();
    all.insert(all.end(), rows.begin(), rows.end());
  }
  return all;
}

}  // namespace pitboard::scenarios
