#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "platform/paths.h"
#include "support/main_window_fixture.h"
#include "tracks/track_info.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

using platform::JoinPath;

const char* const kFull = "You can not add more than 16 track to your track set.";
const std::array<std::string, 8> kCleared{};

// The circuits of the demo's trackset folder.
const std::vector<std::string> kTrackset = {
    "lakeside.dat", "cote.dat",    "pinewood.dat", "sierra.dat",   "waldberg.dat", "ostra.dat",
    "azzurro.dat",  "dourada.dat", "bergheim.dat", "kirinbay.dat", "redmesa.dat",  "pampa.dat"};
const char* const kLakesideRow = "Lakeside Park, Canada, 1997";
const char* const kPinewoodRow = "Pinewood Ring, Great Britain, 1996";

// Drives the New Set as the player does, checking after every gesture that
// the rows and the slots are in step.
class NewSetEditingTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MakeStoredDemoGame();
    StartModel();
  }

  // A click and a double-click on a file of the trackset folder.
  Changed Add(const std::string& name) {
    model_->ClickFile(TracksetDirIn(gameDir_), name);
    return Checked(model_->AddCurrentFile());
  }
  // A click and a double-click on a row of the installed set.
  Changed AddInstalled(int row) {
    model_->ClickInstalled(row);
    return Checked(model_->AddCurrentFile());
  }
  // A press on a file of the trackset folder, dragged onto row of List2.
  Changed Drop(const std::string& name, int row) {
    EXPECT_TRUE(model_->PressFile(TracksetDirIn(gameDir_), name).has_value());
    return Checked(model_->DropOnNewSet(row));
  }
  Changed Click(int row) { return Checked(model_->ClickNewSet(row)); }
  Changed Remove() { return Checked(model_->RemoveSelected()); }
  Changed Key(char key) { return Checked(model_->KeyOnNewSet(key)); }
  Changed Checked(Changed changes) {
    ExpectInStep();
    return changes;
  }

  void AddAll(const std::vector<std::string>& names) {
    for (const std::string& name : names) ASSERT_EQ(Add(name), Changed::kNewSet) << name;
  }
  // count rows: the trackset's circuits, then installed rows from the first.
  void Fill(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const Changed added = i < kTrackset.size()
                                ? Add(kTrackset[i])
                                : AddInstalled(static_cast<int>(i - kTrackset.size()));
      ASSERT_EQ(added, Changed::kNewSet) << i;
    }
  }

  // The file names of the rows, in their order; each row's text is checked
  // against the circuit of its path.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const NewSetRow& row : model_->NewSetRows()) {
      names.push_back(row.path.substr(row.path.find_last_of(platform::kDirSep) + 1));
      EXPECT_EQ(row.text, RowTextOf(row.path)) << row.path;
    }
    return names;
  }
  // The row text of the circuit at path, read on its own.
  std::string RowTextOf(const std::string& path) const {
    TrackInfo info;
    TrackRead(path, info, model_->Naming(), *local_);
    return ListItemText(info);
  }
};

TEST_F(NewSetEditingTest, ADoubleClickAddsTheCurrentCircuitWithItsRowText) {
  EXPECT_EQ(Add("lakeside.dat"), Changed::kNewSet);
  EXPECT_EQ(AddInstalled(11), Changed::kNewSet);
  EXPECT_EQ(
      model_->NewSetRows(),
      (std::vector<NewSetRow>{{JoinPath(TracksetDirIn(gameDir_), "lakeside.dat"), kLakesideRow},
                              {F1CT(gameDir_, 12), "Monza, Italy, 1994"}}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(NewSetEditingTest, SixteenAdditionsFillTheSetAndTheSeventeenthIsRefused) {
  Fill(16);
  EXPECT_TRUE(messages_.shown.empty());
  const std::vector<NewSetRow> full = model_->NewSetRows();
  ASSERT_EQ(full.size(), 16u);
  EXPECT_EQ(full[15].path, F1CT(gameDir_, 4));

  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt == 0 ? "double-click" : "drop");
    messages_.shown.clear();
    const Changed changes = attempt == 0 ? AddInstalled(4) : Drop("lakeside.dat", 3);
    EXPECT_EQ(changes, Changed::kNothing);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, kFull);
    EXPECT_EQ(messages_.shown[0].style, MessageStyle::kOk);
    EXPECT_EQ(messages_.shown[0].title, "Pitboard");
    EXPECT_EQ(model_->NewSetRows(), full);
  }
}

// The same path text twice is ignored without a message; another spelling
// of the same file is another circuit.
TEST_F(NewSetEditingTest, ACircuitAlreadyInTheSetIsIgnored) {
  AddAll({"lakeside.dat", "cote.dat"});
  EXPECT_EQ(Add("lakeside.dat"), Changed::kNothing);
  EXPECT_EQ(Drop("cote.dat", 0), Changed::kNothing);
  EXPECT_EQ(Names(), (std::vector<std::string>{"lakeside.dat", "cote.dat"}));
  EXPECT_TRUE(messages_.shown.empty());

  AddInstalled(0);
  model_->ClickFile(CircuitsDirIn(gameDir_), "F1CT01.DAT");
  EXPECT_EQ(Checked(model_->AddCurrentFile()), Changed::kNewSet);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"lakeside.dat", "cote.dat", "f1ct01.dat", "F1CT01.DAT"}));
}

TEST_F(NewSetEditingTest, ADropPutsTheCircuitAtTheRowUnderThePoint) {
  struct Case {
    int row;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {0, {"waldberg.dat", "lakeside.dat", "cote.dat", "pinewood.dat"}},
      {1, {"lakeside.dat", "waldberg.dat", "cote.dat", "pinewood.dat"}},
      {2, {"lakeside.dat", "cote.dat", "waldberg.dat", "pinewood.dat"}},
      {3, {"lakeside.dat", "cote.dat", "pinewood.dat", "waldberg.dat"}},   // below the last row
      {-1, {"lakeside.dat", "cote.dat", "pinewood.dat", "waldberg.dat"}},  // off the rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    StartModel();
    AddAll({"lakeside.dat", "cote.dat", "pinewood.dat"});
    Click(1);
    EXPECT_EQ(Drop("waldberg.dat", c.row), Changed::kNewSet);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(model_->SelectedNewSetRow(), 1);  // a drop leaves the selection alone
  }
}

TEST_F(NewSetEditingTest, ADropOnTheFirstRowOfFifteenFillsTheSet) {
  Fill(15);
  EXPECT_EQ(Drop("lakeside.dat", 0), Changed::kNothing);  // already in the set
  EXPECT_TRUE(model_->PressInstalled(5).has_value());
  EXPECT_EQ(Checked(model_->DropOnNewSet(0)), Changed::kNewSet);
  ASSERT_EQ(model_->NewSetRows().size(), 16u);
  EXPECT_EQ(model_->NewSetRows()[0].path, F1CT(gameDir_, 6));
  EXPECT_EQ(Names()[1], "lakeside.dat");
}

// A press reads the circuit as a click does and gives the text to drag; a
// missing installed file can be dragged under its name.
TEST_F(NewSetEditingTest, APressReadsTheCircuitAndGivesItsRowTextToDrag) {
  EXPECT_EQ(model_->PressFile(TracksetDirIn(gameDir_), "pinewood.dat"),
            std::optional<std::string>(kPinewoodRow));
  EXPECT_EQ(model_->DragText(), kPinewoodRow);
  EXPECT_EQ(model_->Labels()[0], "Pinewood Ring");
  EXPECT_EQ(model_->CurrentFile(), JoinPath(TracksetDirIn(gameDir_), "pinewood.dat"));

  EXPECT_EQ(model_->PressFile(TracksetDirIn(gameDir_), ""), std::nullopt);
  EXPECT_EQ(model_->PressInstalled(16), std::nullopt);
  EXPECT_EQ(model_->DragText(), kPinewoodRow);

  ASSERT_TRUE(local_->DeleteFile(F1CT(gameDir_, 2)).ok());
  EXPECT_EQ(model_->PressInstalled(1),
            std::optional<std::string>("Missing File, Great Britain, 1996"));
  EXPECT_EQ(model_->Labels(), kCleared);
  EXPECT_EQ(Checked(model_->DropOnNewSet(-1)), Changed::kNewSet);
  EXPECT_EQ(model_->NewSetRows().back(),
            (NewSetRow{F1CT(gameDir_, 2), "Missing File, Great Britain, 1996"}));
}

TEST_F(NewSetEditingTest, RemovingTakesTheSelectedRowAndItsSlot) {
  AddAll({"lakeside.dat", "cote.dat", "pinewood.dat"});
  EXPECT_EQ(Remove(), Changed::kNothing);  // no row selected
  Click(0);
  EXPECT_EQ(Remove(), Changed::kNewSet | Changed::kSelection);
  EXPECT_EQ(Names(), (std::vector<std::string>{"cote.dat", "pinewood.dat"}));
  EXPECT_EQ(model_->SelectedNewSetRow(), -1);
  Click(1);
  Remove();
  EXPECT_EQ(Names(), (std::vector<std::string>{"cote.dat"}));

  StartModel();
  Fill(16);
  Click(15);
  Remove();
  ASSERT_EQ(model_->NewSetRows().size(), 15u);
  EXPECT_EQ(model_->NewSetRows()[14].path, F1CT(gameDir_, 3));
}

TEST_F(NewSetEditingTest, PlusAndMinusMoveTheSelectedRowAndShowIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int selected;
    char key;
    std::vector<std::string> after;  // empty: nothing moves
    int selectedAfter;
  };
  const std::vector<std::string> abc = {"lakeside.dat", "cote.dat", "pinewood.dat"};
  const std::vector<Case> cases = {
      {"+ on the first row", abc, 0, '+', {"cote.dat", "lakeside.dat", "pinewood.dat"}, 1},
      {"- on the last row", abc, 2, '-', {"lakeside.dat", "pinewood.dat", "cote.dat"}, 1},
      {"+ on the last row", abc, 2, '+', {}, 2},
      {"- on the first row", abc, 0, '-', {}, 0},
      {"another key", abc, 1, 'x', {}, 1},
      {"+ on the only row", {"lakeside.dat"}, 0, '+', {}, 0},
      {"- on the only row", {"lakeside.dat"}, 0, '-', {}, 0},
      {"no row selected", abc, -1, '+', {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartModel();
    AddAll(c.rows);
    Click(c.selected);
    model_->ClickInstalled(0);  // the labels show another circuit
    const std::array<std::string, 8> labels = model_->Labels();

    const Changed changes = Key(c.key);
    EXPECT_EQ(model_->SelectedNewSetRow(), c.selectedAfter);
    if (c.after.empty()) {
      EXPECT_EQ(changes, Changed::kNothing);
      EXPECT_EQ(Names(), c.rows);
      EXPECT_EQ(model_->Labels(), labels);
    } else {
      EXPECT_EQ(changes, Changed::kNewSet | Changed::kSelection | Changed::kLabels);
      EXPECT_EQ(Names(), c.after);
      const std::string moved = c.rows[static_cast<std::size_t>(c.selected)];
      EXPECT_EQ(model_->NewSetRows()[static_cast<std::size_t>(c.selectedAfter)].text,
                RowTextOf(JoinPath(TracksetDirIn(gameDir_), moved)));
      // Name, Country and Year of the labels make the moved circuit's row.
      EXPECT_EQ(model_->Labels()[0] + ", " + model_->Labels()[1] + ", " + model_->Labels()[4],
                RowTextOf(JoinPath(TracksetDirIn(gameDir_), moved)));
    }
  }
}

TEST_F(NewSetEditingTest, PlusOnTheThirdOfFiveRowsSelectsTheFourth) {
  AddAll({"lakeside.dat", "cote.dat", "pinewood.dat", "waldberg.dat", "azzurro.dat"});
  Click(2);
  Key('+');
  EXPECT_EQ(model_->SelectedNewSetRow(), 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"lakeside.dat", "cote.dat", "waldberg.dat",
                                               "pinewood.dat", "azzurro.dat"}));
  EXPECT_EQ(model_->Labels()[0], "Pinewood Ring");
}

// A click on a row shows its circuit without choosing it; a row whose file
// was deleted empties the labels and stays.
TEST_F(NewSetEditingTest, ClickingARowShowsItsCircuitOrEmptiesTheLabels) {
  AddAll({"lakeside.dat", "pinewood.dat"});
  const std::string current = model_->CurrentFile();
  EXPECT_EQ(Click(0), Changed::kSelection | Changed::kLabels);
  EXPECT_EQ(model_->Labels()[0], "Lakeside Park");
  EXPECT_EQ(model_->SelectedNewSetRow(), 0);
  EXPECT_EQ(model_->CurrentFile(), current);

  ASSERT_TRUE(local_->DeleteFile(JoinPath(TracksetDirIn(gameDir_), "pinewood.dat")).ok());
  const TrackInfo info = model_->CurrentInfo();
  EXPECT_EQ(Click(1), Changed::kSelection | Changed::kLabels);
  EXPECT_EQ(model_->Labels(), kCleared);
  EXPECT_EQ(model_->CurrentInfo(), info);
  EXPECT_EQ(model_->SelectedNewSetRow(), 1);
  EXPECT_EQ(model_->NewSetRows().size(), 2u);

  EXPECT_EQ(Click(2), Changed::kNothing);
  EXPECT_EQ(model_->SelectedNewSetRow(), 1);
}

}  // namespace
}  // namespace pitboard
