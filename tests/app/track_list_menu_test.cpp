#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window_model.h"
#include "files/track_list.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/main_window_fixture.h"

namespace pitboard {
namespace {

using testing::FakeFileDialog;
using testing::FakeMessageBox;
using testing::FaultyFileSystem;
using ::testing::HasSubstr;
using testing::ReadFileBytes;
using testing::TakeSnapshot;

const char* const kEmptySet = "Your set does not contain any data !";
const char* const kNotSupported = "Sorry... This function is not yet supported...";
const char* const kLakesideRow = "Lakeside Park, Canada, 1997";
const char* const kCoteRow = "Circuit de la C\xF4te, France, 1998";
const char* const kPinewoodRow = "Pinewood Ring, Great Britain, 1996";

// The File menu driven as the player does, over the demo game.
class TrackListMenuTest : public testing::MainWindowFixture {
 protected:
  void SetUp() override { MakeStoredDemoGame(); }

  // A click and a double-click on each file of the trackset folder.
  void AddAll(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      model_->ClickFile(TracksetDirIn(gameDir_), name);
      ASSERT_EQ(model_->AddCurrentFile(), Changed::kNewSet) << name;
    }
    ExpectInStep();
  }

  // The New Set as the three circuits A, B, C.
  std::vector<NewSetRow> ABC() const {
    return {{Trackset("lakeside.dat"), kLakesideRow},
            {Trackset("cote.dat"), kCoteRow},
            {Trackset("pinewood.dat"), kPinewoodRow}};
  }
  static std::vector<std::string> PathsOf(const std::vector<NewSetRow>& rows) {
    std::vector<std::string> paths;
    for (const NewSetRow& row : rows) paths.push_back(row.path);
    return paths;
  }

  void ExpectDialog(std::size_t index, bool save, DialogFlags flags, const std::string& title,
                    const std::string& filter) const {
    ASSERT_LT(index, dialogs_.shown.size());
    const FakeFileDialog::Shown& shown = dialogs_.shown[index];
    EXPECT_EQ(shown.save, save);
    EXPECT_EQ(shown.settings.flags, flags);
    EXPECT_EQ(shown.settings.title, title);
    EXPECT_EQ(shown.settings.filter, filter);
    EXPECT_EQ(shown.settings.initialFolder, programDir_);
    EXPECT_EQ(shown.settings.fileName, "");
  }
  void ExpectSaveListDialog(std::size_t index) const {
    ExpectDialog(index, true, static_cast<DialogFlags>(6), "Save a TrackList",
                 "GP2 TrackList|*.trk");
  }
  void ExpectOneMessage(const std::string& text, MessageStyle style,
                        const std::string& title) const {
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_THAT(messages_.shown[0].text, HasSubstr(text));
    EXPECT_EQ(messages_.shown[0].style, style);
    EXPECT_EQ(messages_.shown[0].title, title);
  }
};

// Saved, saved again without a dialog, opened over another New Set, and
// saved back to the opened file.
TEST_F(TrackListMenuTest, ATrackListIsSavedAndOpenedAgain) {
  MainWindowModel& model = StartModel();
  AddAll({"lakeside.dat", "cote.dat", "pinewood.dat"});
  const std::string trk = temp_.Join("season.trk");
  dialogs_.answers = {trk};
  EXPECT_TRUE(model.SaveTrackList());
  ExpectSaveListDialog(0);
  EXPECT_EQ(model.TrackListPath(), trk);
  EXPECT_EQ(ReadFileBytes(trk), EncodeTrackList(PathsOf(ABC())));

  // Saved again to the same file without asking; a shorter list leaves
  // nothing of the longer one behind.
  model.ClickNewSet(2);
  model.RemoveSelected();
  EXPECT_TRUE(model.SaveTrackList());
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(ReadFileBytes(trk), EncodeTrackList({Trackset("lakeside.dat"), Trackset("cote.dat")}));
  EXPECT_TRUE(messages_.shown.empty());

  // Opened over another New Set: the file's rows and slots, whatever the set
  // held; the current circuit and the labels stay.
  AddAll({"pinewood.dat"});
  ASSERT_TRUE(local_->WriteFile(trk, EncodeTrackList(PathsOf(ABC()))).ok());
  model.ClickInstalled(0);
  model.ClickNewSet(0);
  const std::string currentFile = model.CurrentFile();
  const std::array<std::string, 8> labels = model.Labels();
  dialogs_.answers = {trk};
  EXPECT_EQ(model.Open(), Changed::kNewSet | Changed::kSelection);
  ExpectInStep();
  ExpectDialog(1, false, DialogFlags::kHideReadOnly, "Open a TrackSet or a TrackList",
               "Pitboard Formats|*.trk;*.trs|GP2 TrackList|*.trk|GP2 TrackSet|*.trs");
  EXPECT_EQ(model.NewSetRows(), ABC());
  EXPECT_EQ(model.SelectedNewSetRow(), -1);
  EXPECT_EQ(model.TrackListPath(), trk);
  EXPECT_EQ(model.CurrentFile(), currentFile);
  EXPECT_EQ(model.Labels(), labels);
  EXPECT_EQ(model.CurrentInfo().Name, "Pinewood Ring");  // the last entry read

  // "&Save Track List" writes back to the opened file without a dialog.
  model.ClickNewSet(0);
  model.RemoveSelected();
  EXPECT_TRUE(model.SaveTrackList());
  EXPECT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(ReadFileBytes(trk), EncodeTrackList({Trackset("cote.dat"), Trackset("pinewood.dat")}));
  EXPECT_TRUE(messages_.shown.empty());
}

// "Save As" always asks, and empties the path first, also when the set is
// empty or the dialog is cancelled.
TEST_F(TrackListMenuTest, SaveAsAlwaysAsksAndEmptiesThePathFirst) {
  MainWindowModel& model = StartModel();
  AddAll({"lakeside.dat", "cote.dat"});
  const std::string first = temp_.Join("first.trk");
  const std::string second = temp_.Join("second");  // no extension: used as typed
  dialogs_.answers = {first, second};
  EXPECT_TRUE(model.SaveTrackList());
  EXPECT_TRUE(model.SaveTrackListAs());
  ExpectSaveListDialog(1);
  EXPECT_EQ(model.TrackListPath(), second);
  EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first));

  const auto before = TakeSnapshot(temp_.path());
  dialogs_.answers = {""};
  EXPECT_FALSE(model.SaveTrackListAs());
  EXPECT_EQ(dialogs_.shown.size(), 3u);
  EXPECT_EQ(model.TrackListPath(), "");
  EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);
  EXPECT_TRUE(messages_.shown.empty());

  // A cancelled save dialog of "&Save Track List" writes nothing either.
  dialogs_.answers = {""};
  EXPECT_FALSE(model.SaveTrackList());
  EXPECT_EQ(model.TrackListPath(), "");
  EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);

  dialogs_.answers = {first};
  EXPECT_TRUE(model.SaveTrackList());
  model.ClickNewSet(0);
  model.RemoveSelected();
  model.ClickNewSet(0);
  model.RemoveSelected();
  EXPECT_FALSE(model.SaveTrackListAs());
  EXPECT_EQ(model.TrackListPath(), "");
  ExpectOneMessage(kEmptySet, MessageStyle::kExclamation, "Error");
  EXPECT_EQ(dialogs_.shown.size(), 5u);
}

// Either save command with an empty New Set says so: no dialog, no file.
TEST_F(TrackListMenuTest, SavingAnEmptySetShowsTheMessageAndAsksNothing) {
  MainWindowModel& model = StartModel();
  const auto before = TakeSnapshot(temp_.path());
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"Save Track List", [&] { EXPECT_FALSE(model.SaveTrackList()); }},
      {"Save Track List As", [&] { EXPECT_FALSE(model.SaveTrackListAs()); }},
      {"Save TrackSet", [&] { model.SaveTrackSet(); }},
      {"Save TrackSet As", [&] { model.SaveTrackSetAs(); }},
  };
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    messages_.shown.clear();
    command();
    ExpectOneMessage(kEmptySet, MessageStyle::kExclamation, "Error");
  }
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);
}

// Opening a track set, a file of no known kind or nothing at all loads
// nothing; the New Set and a track set's path stay.
TEST_F(TrackListMenuTest, OpeningAnythingButATrackListLoadsNothing) {
  MainWindowModel& model = StartModel();
  AddAll({"lakeside.dat"});
  const std::string trk = temp_.Join("season.trk");
  dialogs_.answers = {trk};
  ASSERT_TRUE(model.SaveTrackList());
  const std::vector<NewSetRow> rows = model.NewSetRows();
  const std::string trs = temp_.Write("season.trs", "a track set");
  const std::string plain = temp_.Write("season", EncodeTrackList({Trackset("cote.dat")}));

  struct Case {
    const char* what;
    std::string chosen;
    std::string trackSetPath;
  };
  const std::vector<Case> cases = {
      {"a track set", trs, trs},
      {"a name without extension", plain, plain},
      {"a cancel", "", plain},  // the track set's path stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_.answers = {c.chosen};
    EXPECT_EQ(model.Open(), Changed::kNothing);
    EXPECT_EQ(model.TrackListPath(), "");
    EXPECT_EQ(model.TrackSetPath(), c.trackSetPath);
    EXPECT_EQ(model.NewSetRows(), rows);
  }
  EXPECT_TRUE(messages_.shown.empty());

  // With the track list's path gone, the next save asks again.
  dialogs_.answers = {trk};
  EXPECT_TRUE(model.SaveTrackList());
  EXPECT_EQ(dialogs_.shown.size(), 5u);
  ExpectSaveListDialog(4);

  // A name ending in .TRK is a track list.
  const std::string upper = temp_.Write("SEASON2.TRK", EncodeTrackList({Trackset("cote.dat")}));
  dialogs_.answers = {upper};
  EXPECT_EQ(model.Open(), Changed::kNewSet | Changed::kSelection);
  EXPECT_EQ(model.NewSetRows(), (std::vector<NewSetRow>{{Trackset("cote.dat"), kCoteRow}}));
  EXPECT_EQ(model.TrackListPath(), upper);
}

// A track list that is missing, cannot be read or is damaged says why and
// changes nothing: the New Set and both paths stay as they were.
TEST_F(TrackListMenuTest, AListThatCannotBeOpenedChangesNothing) {
  FaultyFileSystem files;
  MainWindowModel& model = StartModel("", files);
  AddAll({"lakeside.dat", "cote.dat"});
  const std::string trk = temp_.Join("season.trk");
  dialogs_.answers = {trk};
  ASSERT_TRUE(model.SaveTrackList());
  const std::string trs = temp_.Write("season.trs", "a track set");
  dialogs_.answers = {trs};
  model.Open();
  dialogs_.answers = {trk};
  model.Open();
  model.ClickNewSet(1);
  const std::vector<NewSetRow> rows = model.NewSetRows();
  const TrackInfo info = model.CurrentInfo();
  const std::array<std::string, 8> labels = model.Labels();

  const std::string damaged = temp_.Write("damaged.trk", std::string("\x20\x00", 2));
  const std::string cut =
      temp_.Write("cut.trk", EncodeTrackList({Trackset("pinewood.dat")}).substr(0, 10));
  const std::string unreadable = temp_.Write("locked.trk", EncodeTrackList(PathsOf(ABC())));
  files.FailReadsOf(unreadable);
  const std::string missing = temp_.Join("missing.trk");

  struct Case {
    const char* what;
    std::string path;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a damaged list", damaged, "The file '" + damaged + "' is not a valid track list !"},
      {"a list cut short", cut, "The file '" + cut + "' is not a valid track list !"},
      {"an unreadable list", unreadable, "The file '" + unreadable + "' cannot be opened"},
      {"a missing list", missing, "The file '" + missing + "' cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.shown.clear();
    dialogs_.answers = {c.path};
    EXPECT_EQ(model.Open(), Changed::kNothing);
    ExpectOneMessage(c.message, MessageStyle::kExclamation, "Open Track List");
    EXPECT_EQ(model.NewSetRows(), rows);
    EXPECT_EQ(model.SelectedNewSetRow(), 1);
    ExpectInStep();
    EXPECT_EQ(model.TrackListPath(), trk);
    EXPECT_EQ(model.TrackSetPath(), trs);
    EXPECT_EQ(model.CurrentInfo(), info);
    EXPECT_EQ(model.Labels(), labels);
  }
  EXPECT_FALSE(local_->IsFile(missing));
  // The next save still writes the list it came from, not the damaged one.
  const std::string damagedBytes = ReadFileBytes(damaged);
  EXPECT_TRUE(model.SaveTrackList());
  EXPECT_EQ(ReadFileBytes(damaged), damagedBytes);
  EXPECT_EQ(ReadFileBytes(trk), EncodeTrackList(PathsOf(rows)));
}

// A save that fails says why and leaves every file, the New Set and the
// track list's path as they were; nothing half-written stays behind.
TEST_F(TrackListMenuTest, ASaveThatFailsChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(FaultyFileSystem&)> spoil;
    std::string reason;
    bool saveAs;  // to a new file through the dialog
  };
  const std::vector<Case> cases = {
      {"a medium gone", [](FaultyFileSystem& f) { f.FailChangesFrom(f.changes() + 1); },
       "medium gone", false},
      {"a full disk", [](FaultyFileSystem& f) { f.HalfWriteFiles(); }, "No space left on device",
       false},
      {"a replacement refused", [](FaultyFileSystem& f) { f.FailChange(f.changes() + 2); },
       "injected failure", false},
      {"a full disk, saving as", [](FaultyFileSystem& f) { f.HalfWriteFiles(); },
       "No space left on device", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultyFileSystem files;
    messages_.shown.clear();
    dialogs_.shown.clear();
    MainWindowModel& model = StartModel("", files);
    AddAll({"lakeside.dat", "cote.dat", "pinewood.dat"});
    const std::string trk = temp_.Join("season.trk");
    dialogs_.answers = {trk};
    ASSERT_TRUE(model.SaveTrackList());
    model.ClickNewSet(0);
    model.RemoveSelected();
    model.ClickNewSet(1);
    const std::vector<NewSetRow> rows = model.NewSetRows();
    const auto before = TakeSnapshot(temp_.path());

    c.spoil(files);
    const std::string other = temp_.Join("other.trk");
    if (c.saveAs) dialogs_.answers = {other};
    EXPECT_FALSE(c.saveAs ? model.SaveTrackListAs() : model.SaveTrackList());
    ExpectOneMessage("The track list '" + (c.saveAs ? other : trk) + "' cannot be saved",
                     MessageStyle::kExclamation, "Save Track List");
    EXPECT_THAT(messages_.shown[0].text, HasSubstr(c.reason));
    EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);
    EXPECT_EQ(ReadFileBytes(trk), EncodeTrackList(PathsOf(ABC())));
    EXPECT_EQ(model.TrackListPath(), trk);
    EXPECT_EQ(model.NewSetRows(), rows);
    EXPECT_EQ(model.SelectedNewSetRow(), 1);
    ExpectInStep();
    model_.reset();
  }
}

// The track set commands are stubs: they ask for a path once, say that the
// function is not supported, and write nothing.
TEST_F(TrackListMenuTest, TheTrackSetCommandsRecordAPathAndWriteNothing) {
  MainWindowModel& model = StartModel();
  AddAll({"lakeside.dat"});
  const auto before = TakeSnapshot(temp_.path());
  const std::string trs = temp_.Join("season.trs");
  dialogs_.answers = {trs};
  model.SaveTrackSet();
  ExpectDialog(0, true, DialogFlags::kOverwritePrompt | DialogFlags::kHideReadOnly,
               "Save a TrackSet", "GP2 TrackSet|*.trs");
  ExpectOneMessage(kNotSupported, MessageStyle::kInformation, "Beta Function");
  EXPECT_EQ(model.TrackSetPath(), trs);

  // With a path, "&Save TrackSet" does nothing at all.
  messages_.shown.clear();
  model.SaveTrackSet();
  EXPECT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_TRUE(messages_.shown.empty());

  // "As" asks again; a cancel leaves no path and says nothing.
  const std::string other = temp_.Join("other.trs");
  dialogs_.answers = {other, ""};
  model.SaveTrackSetAs();
  EXPECT_EQ(model.TrackSetPath(), other);
  ExpectOneMessage(kNotSupported, MessageStyle::kInformation, "Beta Function");
  messages_.shown.clear();
  model.SaveTrackSetAs();
  EXPECT_EQ(dialogs_.shown.size(), 3u);
  EXPECT_EQ(model.TrackSetPath(), "");
  EXPECT_TRUE(messages_.shown.empty());

  EXPECT_TRUE(TakeSnapshot(temp_.path()) == before);
  EXPECT_EQ(model.TrackListPath(), "");
  EXPECT_EQ(model.NewSetRows().size(), 1u);
}

}  // namespace
}  // namespace pitboard
