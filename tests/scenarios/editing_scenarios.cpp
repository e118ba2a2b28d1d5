// Composing the New Set: additions by double-click and by drag and drop at
// a row, the 16-row message, removals by double-click and the Delete key,
// moves with "+" and "-". Each row reads the New Set's circuits back.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {
namespace {

// Both scenarios that overfill the New Set share this message. It is compared with the recorded
// question as a whole, so title, style and text must match what the window shows, down to the
// wording "16 track".
const Question kFull =
    Message("Pitboard", MessageStyle::kOk, "You can not add more than 16 track to your track set.");

// Three ways a circuit can be offered: accepted, refused because the New Set is full, and ignored
// as a duplicate. Only the refusal expects a question. The other rows leave the asked list empty,
// and since that list is compared for every scenario, a message there would fail them.
std::vector<WindowScenario> AddingScenarios() {
  // The sources alternate between the file list and the installed set, so an addition that grouped
  // circuits by the list they came from would give another order than this one.
  const std::vector<Circuit> mixed = {Custom("lakeside.dat"), Game(2), Custom("cote.dat")};
  // In the duplicate row four additions leave two circuits: cote and lakeside go in, the second
  // cote is ignored, and the drop of lakeside on row 0 neither adds it again nor moves it to the
  // front.
  return {
      {.name = "double-clicks on the file list and the installed set add their circuits in order",
       .gestures = DoubleClickEach(mixed),
       .expected = {.rows = {{ListBox::kList2, TextsOf(mixed)}}, .newSet = PathsOf(mixed)}},

      {.name = "sixteen additions fill the New Set and a seventeenth says so and changes nothing",
       .gestures = DoubleClickEach(Then(Games(1, 16), {Custom("cote.dat")})),
       .expected = {.asked = {kFull},
                    .rows = {{ListBox::kList2, TextsOf(Games(1, 16))}},
                    .newSet = PathsOf(Games(1, 16))}},

      {.name = "a circuit already in the New Set is ignored by double-click and by drop",
       .gestures = Steps({DoubleClickEach(Customs({"cote.dat", "lakeside.dat", "cote.dat"})),
                          {Drag(ListBox::kFile1, "lakeside.dat", 0)}}),
       .expected = {.rows = {{ListBox::kList2, RowsOf({"cote.dat", "lakeside.dat"})}},
                    .newSet = TracksetFiles({"cote.dat", "lakeside.dat"})}},
  };
}

// The dropped circuit goes to the row under the drop point, worked out
// before it is added; below the last row it goes last. The selection stays.
std::vector<WindowScenario> DropScenarios() {
  // One drop: the New Set is filled with the circuits of before, dropped is dragged onto row, and
  // after is the whole New Set that must result.
  struct Case {
    const char* name;
    std::vector<Circuit> before;
    Circuit dropped;
    // Counted in the rows as they stand before the drop, or kBelowLastRow for a point under them.
    int row;
    std::vector<Circuit> after;
  };
  const Circuit l = Custom("lakeside.dat");
  const Circuit c = Custom("cote.dat");
  const Circuit p = Custom("pampa.dat");
  const Circuit s = Custom("sierra.dat");
  // With three rows, a drop of s on row 1 gives s index 1 and pushes c and p to 2 and 3. The case
  // with fifteen rows reaches exactly 16, which is still allowed, so no message is expected there.
  const Case cases[] = {
      {"a drop on row 0 puts the circuit first", {l, c, p}, s, 0, {s, l, c, p}},
      {"a drop on a middle row puts the circuit there", {l, c, p}, s, 1, {l, s, c, p}},
      {"a drop below the last row puts the circuit last",
       {l, c, p},
       s,
       kBelowLastRow,
       {l, c, p, s}},
      {"a drop on an empty New Set adds an installed circuit",
       {},
       Game(3),
       kBelowLastRow,
       {Game(3)}},
      {"a drop on row 0 of fifteen rows puts the circuit first and fills the New Set", Games(1, 15),
       s, 0, Then({s}, Games(1, 15))},
      {"a drop from the installed set on the last row puts the circuit before it",
       {l, c, p},
       Game(16),
       2,
       {l, c, Game(16), p}},
  };
  std::vector<WindowScenario> scenarios;
  for (const Case& drop : cases) {
    // Serves both as the row to click and as the selection expected at the end: 2 for three rows,
    // and -1, nothing selected, for an empty New Set.
    const int last = static_cast<int>(drop.before.size()) - 1;
    std::vector<Gesture> gestures = DoubleClickEach(drop.before);
    // Selects a row before the drag, so that the check can tell whether the drop disturbs the
    // selection. An empty New Set has no row to click.
    if (last >= 0) gestures.push_back(Click(ListBox::kList2, last));
    gestures.push_back(Drag(drop.dropped.list, drop.dropped.Row(), drop.row));
    // The selection is expected to keep its index, not its circuit: after s is dropped on row 0 of
    // l, c, p, row 2 is still selected but now holds c. The rows compare the texts shown, while
    // newSet compares the paths behind them.
    scenarios.push_back({.name = drop.name,
                         .gestures = gestures,
                         .expected = {.rows = {{ListBox::kList2, TextsOf(drop.after)}},
                                      .selected = {{ListBox::kList2, last}},
                                      .newSet = PathsOf(drop.after)}});
  }
  // Stands apart from the table because a Case has no place for an expected question. The drop
  // aims at row 5, in the middle, so a circuit inserted or replaced there would show in the rows.
  scenarios.push_back(
      {.name = "a drop on a full New Set says so and keeps the rows in their order",
       .gestures = Steps({DoubleClickEach(Games(1, 16)), {Drag(ListBox::kFile1, "cote.dat", 5)}}),
       .expected = {.asked = {kFull},
                    .rows = {{ListBox::kList2, TextsOf(Games(1, 16))}},
                    .newSet = PathsOf(Games(1, 16))}});
  return scenarios;
}

// A double-click on a New Set row or the Delete key removes the selected
// row; the rows after it move up. Nothing is selected then, and a second
// Delete removes nothing.
std::vector<WindowScenario> RemovingScenarios() {
  // Every removal starts from these three rows, indexes 0 to 2, so the first and the last row are
  // different rows and two must remain.
  const std::vector<Circuit> three = Customs({"lakeside.dat", "cote.dat", "pampa.dat"});
  // One removal: the gesture that takes a row out of the three, and the circuits that must be
  // left.
  struct Case {
    const char* name;
    Gesture removal;
    std::vector<Circuit> after;
  };
  // Each end is removed once by mouse and once by key, and both ways must leave the same rows:
  // without row 0, cote and pampa move up to 0 and 1.
  const Case cases[] = {
      {"a double-click on the first New Set row removes it", DoubleClick(ListBox::kList2, 0),
       Customs({"cote.dat", "pampa.dat"})},
      {"a double-click on the last New Set row removes it", DoubleClick(ListBox::kList2, 2),
       Customs({"lakeside.dat", "cote.dat"})},
      {"the Delete key removes the first New Set row", Type(ListBox::kList2, 0, Key::kDelete),
       Customs({"cote.dat", "pampa.dat"})},
      {"the Delete key removes the last New Set row", Type(ListBox::kList2, 2, Key::kDelete),
       Customs({"lakeside.dat", "cote.dat"})},
  };
  std::vector<WindowScenario> scenarios;
  for (const Case& removal : cases) {
    // The second Delete is sent with kNoRow, so no click comes before it. A click would select a
    // remaining row, and Delete would then rightly remove it, leaving one circuit instead of two.
    scenarios.push_back(
        {.name = removal.name,
         .gestures = Steps({DoubleClickEach(three),
                            {removal.removal, Type(ListBox::kList2, kNoRow, Key::kDelete)}}),
         .expected = {.rows = {{ListBox::kList2, TextsOf(removal.after)}},
                      .selected = {{ListBox::kList2, -1}},
                      .newSet = PathsOf(removal.after)}});
  }
  return scenarios;
}

// "+" moves the selected row down, "-" up, and the moved row is selected
// with its circuit shown; at the ends and with one row nothing moves, and
// the labels keep the circuit clicked last.
std::vector<WindowScenario> MovingScenarios() {
  // One key press on a selected New Set row, with the order, the selected row and the circuit in
  // the labels that must follow.
  struct Case {
    const char* name;
    std::vector<Circuit> before;
    int row;
    Key key;
    std::vector<Circuit> after;
    // The selected row after the key: one away from row when the circuit moved, and equal to row
    // when nothing moved.
    int selected;
    // The file whose details the labels must show: the moved circuit, or sierra.dat, the last one
    // clicked, when nothing moved.
    const char* shown;
  };
  const Circuit l = Custom("lakeside.dat");
  const Circuit c = Custom("cote.dat");
  const Circuit p = Custom("pampa.dat");
  // Plus on row 0 of l, c, p swaps it with row 1, giving c, l, p with row 1 selected. Plus on row
  // 2 has no row to swap with, so order, selection and labels all stay.
  const Case cases[] = {
      {"+ on the first row moves it down", {l, c, p}, 0, Key::kPlus, {c, l, p}, 1, "lakeside.dat"},
      {"- on the last row moves it up", {l, c, p}, 2, Key::kMinus, {l, p, c}, 1, "pampa.dat"},
      {"+ on the last row moves nothing", {l, c, p}, 2, Key::kPlus, {l, c, p}, 2, "sierra.dat"},
      {"- on the first row moves nothing", {l, c, p}, 0, Key::kMinus, {l, c, p}, 0, "sierra.dat"},
      {"+ with one row moves nothing", {c}, 0, Key::kPlus, {c}, 0, "sierra.dat"},
      {"- with one row moves nothing", {c}, 0, Key::kMinus, {c}, 0, "sierra.dat"},
  };
  std::vector<WindowScenario> scenarios;
  for (const Case& move : cases) {
    // The order of the gestures matters. The first click selects the New Set row, the click in the
    // file list changes only the labels, and the key goes out without a new click. Had the labels
    // not been changed in between, they would already show the moved circuit, and a move that
    // failed to update them would pass.
    scenarios.push_back({.name = move.name,
                         .gestures = Steps({DoubleClickEach(move.before),
                                            {Click(ListBox::kList2, move.row),
                                             // The labels show another circuit before the key.
                                             Click(ListBox::kFile1, "sierra.dat"),
                                             Type(ListBox::kList2, kNoRow, move.key)}}),
                         .expected = {.rows = {{ListBox::kList2, TextsOf(move.after)}},
                                      .selected = {{ListBox::kList2, move.selected}},
                                      .labels = LabelsOf(move.shown),
                                      .newSet = PathsOf(move.after)}});
  }
  return scenarios;
}

}  // namespace

std::vector<WindowScenario> EditingScenarios() {
  std::vector<WindowScenario> scenarios;
  // Only functions named here reach the table, in this order; a new group of scenarios has to be
  // added to the list to be played.
  for (auto part : {AddingScenarios, DropScenarios, RemovingScenarios, MovingScenarios}) {
    std::vector<WindowScenario> rows = part();
    scenarios.insert(scenarios.end(), rows.begin(), rows.end());
  }
  return scenarios;
}

}  // namespace pitboard::scenarios
