// The start-up: the questions it asks before the window shows, in their
// order, the installed set it lists, the menus it offers, and the command
// line it takes.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_scenario.h"
#include "support/season_rows.h"

namespace pitboard::scenarios {
namespace {

// The search for gp2.exe shows this before every dialog it opens, so one cancelled dialog gives
// message, dialog, message, dialog. A Question is compared whole, so title, style and wording must
// all match.
const Question kGameNotFound = Message(
    "Pitboard", MessageStyle::kOk, "GP2 was not found, please select the directory of the game.");
// The dialog of the start-up's search for gp2.exe.
const Question kFindGameDialog = OpenDialog("", "gp2.exe|gp2.exe", DialogFlags::kNone, "%I");
// Expected first of the two notices when the game folder holds gp2.exe alone. The backslash in
// GP2\CIRCUITS belongs to the wording and stays on every system, since only "/" is rewritten as
// the separator.
const Question kCopyCircuits =
    Message("Installation Information", MessageStyle::kInformation,
            "You must copy the GP2\\CIRCUITS directory of your CD-ROM to your hard drive (don't "
            "copy the big TRACKDAT.BIN), then run the NOCDROM utils (can be found at Tarlo's GP2 "
            "Homepage).");
// Follows kCopyCircuits. %T stands for the trackset folder of the scenario's own world, so the
// expected text names a real path once it is expanded.
const Question kCopyTracks =
    Message("Installation Information", MessageStyle::kInformation,
            "Please copy ALL your tracks (new and old) to the %T directory.");

// The text may hold marks such as %T, because the title and style are fixed here but the path
// differs by case.
Question CommandLineError(const std::string& text) {
  return Message("Command Line Error", MessageStyle::kExclamation, text);
}

// Works on its own copy of the rows and returns it, so calls can be nested to change several rows,
// as the missing-file scenario does for rows 3 and 4.
std::vector<std::string> Replaced(std::vector<std::string> rows, std::size_t row,
                                  std::string text) {
  // Rows count from 0 while installed files count from 1, so row 3 is InstalledFile(4). A row past
  // the end throws instead of writing outside the vector.
  rows.at(row) = std::move(text);
  return rows;
}

}  // namespace

// Fields left out keep their defaults, so the last scenario runs on the stored demo game, while
// the first replaces that set-up and finds no circuit at all. In the missing-file scenario file 12
// is copied over file 4, which makes row 3 "Monza, Italy, 1994"; file 5 is removed, so row 4
// repeats the country and year last read and shows "Missing File, Italy, 1994".
std::vector<WindowScenario> StartUpScenarios() {
  return {
      {.name = "a game folder holding gp2.exe alone tells of both folders it makes before the "
               "window shows",
       .setUp = {Folder("%G"), File("%G/gp2.exe", "exe"), StoredGameDir("%G")},
       .expected = {.asked = {kCopyCircuits, kCopyTracks},
                    // Nothing was read before them: no country, no year.
                    .rows = {{ListBox::kList1, std::vector<std::string>(16, "Missing File, , ")}},
                    .labels = EmptyLabels(),
                    .files = {FolderAt("%C"), FolderAt("%T")}}},

      {.name = "a stored folder without gp2.exe asks until gp2.exe is chosen, a cancel asking "
               "again",
       .setUp = StoredDemoGame({StoredGameDir("%W/Gone")}),
       .dialogAnswers = {"", "%G/gp2.exe"},
       .expected = {.asked = {kGameNotFound, kFindGameDialog, kGameNotFound, kFindGameDialog},
                    .rows = {{ListBox::kList1, InstalledRows(1, 16)},
                             {ListBox::kFile1, testing::DemoTracksetNames()}},
                    .labels = EmptyLabels(),
                    .folder = "%T",
                    .storedGameDirs = {{"%W/Gone", "%G"}}}},

      {.name = "the installed set shows a missing file with the country and year read before it",
       .setUp = StoredDemoGame({Copied(InstalledFile(12), InstalledFile(4)),  // Monza
                                Removed(InstalledFile(5))}),
       .expected = {.rows = {{ListBox::kList1,
                              Replaced(Replaced(InstalledRows(1, 16), 3, "Monza, Italy, 1994"), 4,
                                       "Missing File, Italy, 1994")},
                             {ListBox::kList2, {}}},
                    .labels = EmptyLabels()}},

      {.name = "the window offers every command but the two track set entries",
       .expected = {.enabled = {{Command::kInstallSet, true},
                                {Command::kExit, true},
                                {Command::kOpen, true},
                                {Command::kSaveTrackList, true},
                                {Command::kSaveTrackListAs, true},
                                {Command::kSaveTrackSet, false},
                                {Command::kSaveTrackSetAs, false},
                                {Command::kQuitter, true},
                                {Command::kGP2Location, true},
                                {Command::kRestoreOriginal, true},
                                {Command::kUndoLast, true},
                                {Command::kCloseWindow, true}}}},
  };
}

// The command-line text reaches the start-up whole: a track list opens into
// the New Set, a track set is taken silently, other texts show their message.
std::vector<WindowScenario> CommandLineScenarios() {
  // An empty newSet is an expectation too: the scenario built from it demands a List2 without
  // rows, and an empty asked demands that no question appears.
  struct Case {
    const char* name;
    const char* commandLine;
    std::vector<Question> asked;
    std::vector<Circuit> newSet;
  };
  // The order matters: it is written to the track lists and expected back in the New Set's rows.
  const std::vector<Circuit> season = Customs({"lakeside.dat", "cote.dat"});
  // A quote is dropped at either end, even without its partner, and the messages name the path
  // without quotes. SEASON2.TRK differs from season.trk in more than capitals, so both can lie in
  // one folder where file names ignore case.
  const Case cases[] = {
      {"no command line opens an empty New Set without a question", "", {}, {}},
      {"a track list in quotes opens into the New Set", "\"%T/season.trk\"", {}, season},
      {"a track list with a quote at its end only opens into the New Set",
       "%T/season.trk\"",
       {},
       season},
      {"a track list with a quote at its start only opens into the New Set",
       "\"%T/season.trk",
       {},
       season},
      {"a track list named in capitals opens into the New Set", "%T/SEASON2.TRK", {}, season},
      {"a track set is taken without a question and opens nothing", "%T/season.trs", {}, {}},
      {"a missing file is told of",
       "%T/missing.trk",
       {CommandLineError("The file '%T/missing.trk' does not exist !")},
       {}},
      {"a folder is told of as a missing file",
       "%T",
       {CommandLineError("The file '%T' does not exist !")},
       {}},
      {"a hidden file is told of as a missing file",
       "%T/.hidden.trk",
       {CommandLineError("The file '%T/.hidden.trk' does not exist !")},
       {}},
      {"a circuit file is told of as no Pitboard file",
       "\"%T/cote.dat\"",
       {CommandLineError("The file '%T/cote.dat' is not a valid Pitboard file !")},
       {}},
  };
  const std::vector<std::string> list = PathsOf(season);
  std::vector<WindowScenario> scenarios;
  for (const Case& c : cases) {
    // Each case gets the same files, whichever one it names, so only the command line varies. The
    // hidden list is written before it is hidden, as Hidden needs an existing file, and its
    // leading dot is what hides it elsewhere than on Windows.
    scenarios.push_back(
        {.name = c.name,
         .setUp = StoredDemoGame({TrackList("%T/season.trk", list),
                                  TrackList("%T/SEASON2.TRK", list), File("%T/season.trs", ""),
                                  TrackList("%T/.hidden.trk", list), Hidden("%T/.hidden.trk")}),
         .commandLine = c.commandLine,
         .expected = {.asked = c.asked,
                      .rows = {{ListBox::kList2, TextsOf(c.newSet)}},
                      .newSet = PathsOf(c.newSet)}});
  }
  return scenarios;
}

}  // namespace pitboard::scenarios
