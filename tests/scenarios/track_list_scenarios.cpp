// The "&File" menu's track lists: saving, saving again, "Save As", opening,
// a track set, cancelled dialogs, an empty New Set, a damaged list; and the
// track list named on the command line as the one saved to.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_questions.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {
namespace {

// Both save commands give this same message, and it takes the place of the file dialog.
const Question kEmptySet =
    Message("Error", MessageStyle::kExclamation, "Your set does not contain any data !");

// Shows that an open which loads nothing still forgets the file saved to. The command line loads
// cote.dat from season.trk and a double click adds lakeside.dat. The save after the open must show
// its dialog, and once that is cancelled season.trk must still name cote.dat alone. Had the file
// been remembered, the save would have asked nothing and written both circuits there.
std::vector<WindowScenario> OpeningNothingScenarios() {
  // The New Set came from a list on the command line, then grew by one.
  const std::vector<Circuit> kept = Customs({"cote.dat", "lakeside.dat"});
  // chosen is the answer to the open dialog alone; the answer to the later save dialog is the same
  // in both cases.
  struct Case {
    const char* name;
    const char* chosen;
  };
  // Choosing a track set and cancelling must leave the same rows, files and questions, so one
  // expectation serves both.
  const Case cases[] = {
      {"opening a track set loads nothing and leaves no track list to save to", "%W/season.trs"},
      {"a cancelled open loads nothing and leaves no track list to save to", ""},
  };
  std::vector<WindowScenario> scenarios;
  for (const Case& open : cases) {
    // Dialog answers are used up in order: the first goes to the open, the second to the save. The
    // track set lies on disk in the cancelled case as well, where nothing chooses it.
    scenarios.push_back(
        {.name = open.name,
         .setUp = StoredDemoGame({TrackList("%W/season.trk", {TracksetFile("cote.dat")}),
                                  File("%W/season.trs", "a track set")}),
         .commandLine = "\"%W/season.trk\"",
         // The save then asks, and its cancel writes nothing.
         .dialogAnswers = {open.chosen, ""},
         .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kOpen),
                      Choose(Command::kSaveTrackList)},
         .expected = {.asked = {OpenTrackListDialog(), SaveTrackListDialog()},
                      .rows = {{ListBox::kList2, TextsOf(kept)}},
                      .newSet = PathsOf(kept),
                      .files = {TrackListAt("%W/season.trk", {TracksetFile("cote.dat")})}}});
  }
  return scenarios;
}

}  // namespace

// Most of these scenarios tell which file a save went to by changing the New Set between saves and
// then reading the files. A save that should be silent is checked by the list of questions, which
// is compared even where a scenario gives none.
std::vector<WindowScenario> TrackListScenarios() {
  // Double-clicking these in File1 fills the New Set in this order, so lakeside.dat is row 0 of
  // List2.
  const std::vector<Circuit> three = Customs({"lakeside.dat", "cote.dat", "pampa.dat"});
  // What is left of three after a double click on row 0 of List2 takes lakeside.dat out. Keep it
  // equal to three without its first circuit, or the files expected after a second save no longer
  // match.
  const std::vector<Circuit> lastTwo = Customs({"cote.dat", "pampa.dat"});
  // In the "save as" scenario season.trk keeps three circuits while other.trk ends with two, which
  // shows that the last save followed the newer choice. Saving after an open adds sierra.dat to
  // cote.dat and pampa.dat, so other.trk must name three. The damaged list is built with an
  // explicit length of 4, since its zero bytes would otherwise end the string early. That failed
  // open, unlike a cancelled one, keeps season.trk as the file saved to, so the last save writes
  // both circuits there without a dialog.
  std::vector<WindowScenario> scenarios = {
      {.name = "the first save asks for a file and writes the New Set's circuits there",
       .dialogAnswers = {"%W/season.trk"},
       .gestures = Steps({DoubleClickEach(three), {Choose(Command::kSaveTrackList)}}),
       .expected = {.asked = {SaveTrackListDialog()},
                    .files = {TrackListAt("%W/season.trk", PathsOf(three))}}},

      {.name = "a second save writes back to the same file without asking",
       .dialogAnswers = {"%W/season.trk"},
       .gestures = Steps({DoubleClickEach(three),
                          {Choose(Command::kSaveTrackList), DoubleClick(ListBox::kList2, 0),
                           Choose(Command::kSaveTrackList)}}),
       .expected = {.asked = {SaveTrackListDialog()},
                    .files = {TrackListAt("%W/season.trk", PathsOf(lastTwo))}}},

      {.name = "save as asks again and later saves write to the file it chose",
       .dialogAnswers = {"%W/season.trk", "%W/other.trk"},
       .gestures = Steps({DoubleClickEach(three),
                          {Choose(Command::kSaveTrackList), Choose(Command::kSaveTrackListAs),
                           DoubleClick(ListBox::kList2, 0), Choose(Command::kSaveTrackList)}}),
       .expected = {.asked = {SaveTrackListDialog(), SaveTrackListDialog()},
                    .files = {TrackListAt("%W/season.trk", PathsOf(three)),
                              TrackListAt("%W/other.trk", PathsOf(lastTwo))}}},

      {.name = "opening a track list puts its circuits in place of the New Set and leaves the "
               "labels",
       .setUp = StoredDemoGame({TrackList("%W/other.trk", PathsOf(lastTwo))}),
       .dialogAnswers = {"%W/other.trk"},
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kOpen)},
       .expected = {.asked = {OpenTrackListDialog()},
                    .rows = {{ListBox::kList2, TextsOf(lastTwo)}},
                    .labels = LabelsOf("lakeside.dat"),
                    .newSet = PathsOf(lastTwo)}},

      {.name = "a save after opening a track list writes back to it without asking",
       .setUp = StoredDemoGame({TrackList("%W/other.trk", PathsOf(lastTwo))}),
       .dialogAnswers = {"%W/other.trk"},
       .gestures = {Choose(Command::kOpen), DoubleClick(ListBox::kFile1, "sierra.dat"),
                    Choose(Command::kSaveTrackList)},
       .expected = {.asked = {OpenTrackListDialog()},
                    .files = {TrackListAt("%W/other.trk",
                                          PathsOf(Then(lastTwo, {Custom("sierra.dat")})))}}},

      {.name = "either save of an empty New Set says so and asks for no file",
       .gestures = {Choose(Command::kSaveTrackList), Choose(Command::kSaveTrackListAs)},
       .expected = {.asked = {kEmptySet, kEmptySet}}},

      // The list saved to stays the one saved to: the last save writes there.
      {.name = "a damaged track list says why and changes nothing",
       .setUp = StoredDemoGame({File("%W/damaged.trk", std::string("\x03\x00\x40\x00", 4))}),
       .dialogAnswers = {"%W/season.trk", "%W/damaged.trk"},
       .gestures = {DoubleClick(ListBox::kFile1, "lakeside.dat"), Choose(Command::kSaveTrackList),
                    Choose(Command::kOpen), DoubleClick(ListBox::kFile1, "cote.dat"),
                    Choose(Command::kSaveTrackList)},
       .expected = {.asked = {SaveTrackListDialog(), OpenTrackListDialog(),
                              Message("Open Track List", MessageStyle::kExclamation,
                                      "The file '%W/damaged.trk' is not a valid track list !")},
                    .rows = {{ListBox::kList2, RowsOf({"lakeside.dat", "cote.dat"})}},
                    .files = {TrackListAt("%W/season.trk",
                                          TracksetFiles({"lakeside.dat", "cote.dat"}))}}},

      {.name = "a track list named on the command line is the one saved to",
       .setUp = StoredDemoGame({TrackList("%W/season.trk", PathsOf(lastTwo))}),
       .commandLine = "\"%W/season.trk\"",
       .gestures = {DoubleClick(ListBox::kList2, 1), Choose(Command::kSaveTrackList)},
       .expected = {.rows = {{ListBox::kList2, {RowOf("cote.dat")}}},
                    .files = {TrackListAt("%W/season.trk", {TracksetFile("cote.dat")})}}},
  };
  // The temporary vector lives until the loop ends, and each scenario is copied out of it, so
  // nothing in the table refers to it afterwards.
  for (const WindowScenario& scenario : OpeningNothingScenarios()) scenarios.push_back(scenario);
  return scenarios;
}

}  // namespace pitboard::scenarios
