#include "game/installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/patch_layout.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "support/circuit_files.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"
#include "tracks/game_circuits.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing::GameCircuitFile;
using testing::HeaderCircuitFile;
using testing::ReadFileBytes;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempFolder;

// A circuit file with an information header and data after it.
std::string Circuit(const std::string& name, const std::string& country, const std::string& laps) {
  return HeaderCircuitFile(
      {name, country, "Editor", "Author", "1996", "Formula 1", "Description", laps},
      "circuit data of " + name);
}

// One of the game's own circuit files, of the length of Monza's.
std::string GameMonza() { return GameCircuitFile(kSeason[11].length, 'g'); }

std::string OldCircuit(int slot) {
  return Circuit("Old circuit " + std::to_string(slot), "Land " + std::to_string(slot),
                 std::to_string(40 + slot));
}

// What one slot should hold after an installation.
struct Expected {
  std::string trackBytes;  // the track file's bytes; "<missing>" for none
  std::string name;
  std::string country;
  int laps = 0;
  bool missing = false;
};
using ExpectedSet = std::array<Expected, kSlotCount>;

// A game folder with gp2.exe of an edition's exact size (sparse), marked
// bytes around and garbage inside its two patched places, the 16 installed
// circuits "Old circuit 1" to "Old circuit 16" and an empty trackset folder.
class GameUnderTest {
 public:
  explicit GameUnderTest(Edition edition = Edition::English)
      : local_(MakeLocalFileSystem()), edition_(edition) {
    game.GameDir = temp.Join("GP2");
    game.GameExePath = GameExePathIn(game.GameDir);
    game.GameEdition = edition;
    language = {edition, temp.Join("language.dic")};
    temp.Write("GP2/circuits/trackset/readme.txt", "my circuits");
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const Status written = local_->WriteFile(Track(slot), OldCircuit(slot));
      EXPECT_TRUE(written.ok()) << Track(slot) << ": " << written.error();
    }
    EXPECT_TRUE(local_->SetFileLength(game.GameExePath, ExeSizeOf(edition)).ok());
    const PatchOffsets offsets = PatchOffsetsOf(edition);
    Mark(offsets.lapTable, kLapTableSize, 'L', '\xEE');
    Mark(offsets.nameRegion, kNameTableSize, 'N', 'R');
  }

  std::string Track(int slot) const { return F1CT(game.GameDir, slot); }
  std::string Source(const std::string& name) const {
    return fs::path(game.GameDir).append("circuits").append("trackset").append(name).string();
  }
  // Writes a circuit file into the trackset folder and returns its path.
  std::string AddSource(const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(local_->WriteFile(Source(name), bytes).ok());
    return Source(name);
  }
  Snapshot Files() const { return TakeSnapshot(temp.path()); }

  // The installed set as it is now, before anything is installed.
  ExpectedSet OldSet() const {
    ExpectedSet set;
    for (int slot = 1; slot <= kSlotCount; ++slot)
      set[slot - 1] = {OldCircuit(slot), "Old circuit " + std::to_string(slot),
                       "Land " + std::to_string(slot), 40 + slot};
    return set;
  }

  // Fills the region with other bytes than those any installation writes.
  void OverwriteNameRegion(char fill) {
    EXPECT_TRUE(local_
                    ->WriteBytes(game.GameExePath, PatchOffsetsOf(edition_).nameRegion,
                                 std::string(kNameTableSize, fill))
                    .ok());
  }

  TempFolder temp;
  GameFolder game;
  Language language;

 private:
  // Fills count bytes at offset with inside and 32 bytes either side with
  // outside, so that a write a byte too early or too late shows.
  void Mark(std::uint64_t offset, std::size_t count, char outside, char inside) {
    const std::string around(32, outside);
    EXPECT_TRUE(local_->WriteBytes(game.GameExePath, offset - 32, around).ok());
    EXPECT_TRUE(local_->WriteBytes(game.GameExePath, offset, std::string(count, inside)).ok());
    EXPECT_TRUE(local_->WriteBytes(game.GameExePath, offset + count, around).ok());
  }

  std::unique_ptr<FileSystem> local_;
  Edition edition_;
};

// Checks what an installation reported and wrote: every track file, and
// gp2.exe as it was before but for its lap table and name region.
void ExpectInstalled(const GameUnderTest& g, const Snapshot& before, const InstallResult& result,
                     const ExpectedSet& expected, Edition edition) {
  ASSERT_TRUE(result.status.ok()) << result.status.error();
  EXPECT_EQ(result.edition, edition);
  SlotTexts names;
  SlotTexts countries;
  std::string laps;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Expected& want = expected[slot - 1];
    const InstalledSlot& got = result.slots[slot - 1];
    EXPECT_EQ(ReadFileBytes(g.Track(slot)), want.trackBytes);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.country, want.country);
    EXPECT_EQ(got.laps, want.laps);
    EXPECT_EQ(got.missing, want.missing);
    names[slot - 1] = want.name;
    countries[slot - 1] = want.country;
    laps.push_back(static_cast<char>(want.laps));
  }
  const Language language{edition, g.language.dictionaryPath};
  const std::optional<std::string> region = NameRegion(names, countries, language);
  ASSERT_TRUE(region.has_value());
  std::string exe = before.at("GP2/gp2.exe");
  const PatchOffsets offsets = PatchOffsetsOf(edition);
  exe.replace(offsets.lapTable, kLapTableSize, laps);
  exe.replace(offsets.nameRegion, kNameTableSize, *region);
  const std::string written = ReadFileBytes(g.game.GameExePath);
  EXPECT_EQ(written.size(), ExeSizeOf(edition));
  EXPECT_TRUE(written == exe) << "gp2.exe differs from the expected bytes";
}

// Every file of the game folder other than the track files, gp2.exe and
// the seasons that an installation keeps.
Snapshot OtherFiles(Snapshot snapshot) {
  std::erase_if(snapshot, [](const auto& entry) {
    return entry.first == "GP2/gp2.exe" || entry.first.starts_with("GP2/circuits/f1ct") ||
           entry.first.ends_with(".season");
  });
  return snapshot;
}

TEST(InstallerTest, SixteenCircuitsReplaceEveryTrackFileInTheEditionOfTheExeSize) {
  for (const Edition edition :
       {Edition::English, Edition::French, Edition::Dutch, Edition::Italian, Edition::Spanish}) {
    SCOPED_TRACE(EditionName(edition));
    GameUnderTest g(edition);
    // The folder's edition and the language are stale; the size decides.
    g.game.GameEdition = Edition::English;
    g.language.edition = Edition::English;
    std::vector<std::string> set;
    ExpectedSet expected;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const std::string number = std::to_string(slot);
      const std::string bytes = Circuit("New " + number, "Country " + number, number);
      set.push_back(g.AddSource("new" + number + ".dat", bytes));
      expected[slot - 1] = {bytes, "New " + number, "Country " + number, slot};
    }
    const Snapshot before = g.Files();
    TrackInfo current;
    const InstallResult result =
        InstallSet(set, g.game, g.language, current, *MakeLocalFileSystem());
    ExpectInstalled(g, before, result, expected, edition);
    EXPECT_EQ(OtherFiles(g.Files()), OtherFiles(before));
  }
}

TEST(InstallerTest, FiveCircuitsLeaveTheOtherSlotsWithTheirInstalledCircuits) {
  GameUnderTest g;
  ExpectedSet expected = g.OldSet();
  std::vector<std::string> set;
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string bytes = Circuit("Five " + std::to_string(slot), "Somewhere", "33");
    set.push_back(g.AddSource("five" + std::to_string(slot) + ".dat", bytes));
    expected[slot - 1] = {bytes, "Five " + std::to_string(slot), "Somewhere", 33};
  }
  const Snapshot before = g.Files();
  TrackInfo current;
  ExpectInstalled(g, before, InstallSet(set, g.game, g.language, current, *MakeLocalFileSystem()),
                  expected, Edition::English);
}

TEST(InstallerTest, AnEmptySetRewritesTheSameRegionWhateverItHeldBefore) {
  GameUnderTest g;
  const auto files = MakeLocalFileSystem();
  TrackInfo current;
  const Snapshot before = g.Files();
  ExpectInstalled(g, before, InstallSet({}, g.game, g.language, current, *files), g.OldSet(),
                  Edition::English);
  const std::string first = ReadFileBytes(g.game.GameExePath);

  g.OverwriteNameRegion('\x7F');
  ASSERT_TRUE(InstallSet({}, g.game, g.language, current, *files).status.ok());
  EXPECT_TRUE(ReadFileBytes(g.game.GameExePath) == first);
  EXPECT_EQ(OtherFiles(g.Files()), OtherFiles(before));
}

TEST(InstallerTest, SwappedInstalledCircuitsAreInstalledSwapped) {
  GameUnderTest g;
  ExpectedSet expected = g.OldSet();
  std::swap(expected[0], expected[1]);
  const Snapshot before = g.Files();
  TrackInfo current;
  ExpectInstalled(
      g, before,
      InstallSet({g.Track(2), g.Track(1)}, g.game, g.language, current, *MakeLocalFileSystem()),
      expected, Edition::English);
}

TEST(InstallerTest, EachKindOfCircuitFileGivesItsSlotItsTexts) {
  GameUnderTest g;
  ExpectedSet expected = g.OldSet();
  struct Source {
    std::string bytes;
    Expected want;
  };
  const std::string name22 = "Circuit Of Twenty Two ";
  const std::vector<Source> sources = {
      {Circuit(name22 + "X", "Country of twenty two!Y", "56 laps"),
       {"", name22, "Country of twenty two!", 56}},
      {Circuit(name22, "Short", "0"), {"", name22, "Short", 80}},
      {GameMonza(), {"", "Monza", "Italy", 53}},
      // Neither kind: it must not take the texts of the slot before it.
      {"no header in here", {"", "Unknown", "Unknown", 80}},
      {"", {"", "Unknown", "Unknown", 80}},
  };
  std::vector<std::string> set;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    set.push_back(g.AddSource("kind" + std::to_string(i) + ".dat", sources[i].bytes));
    expected[i] = sources[i].want;
    expected[i].trackBytes = sources[i].bytes;
  }
  const Snapshot before = g.Files();
  TrackInfo current;
  ExpectInstalled(g, before, InstallSet(set, g.game, g.language, current, *MakeLocalFileSystem()),
                  expected, Edition::English);
}

TEST(InstallerTest, AnAbsentSourceIsAMissingFileAndItsTrackFileStaysAsItWas) {
  GameUnderTest g;
  const std::string deleted = g.AddSource("deleted.dat", Circuit("Gone", "Nowhere", "9"));
  ASSERT_TRUE(MakeLocalFileSystem()->DeleteFile(deleted).ok());
  ExpectedSet expected = g.OldSet();
  for (const int slot : {1, 2}) {
    expected[slot - 1].name = kMissingFile;
    expected[slot - 1].country = kMissingFile;
    expected[slot - 1].laps = 80;
    expected[slot - 1].missing = true;
  }
  const Snapshot before = g.Files();
  TrackInfo current;
  const InstallResult result = InstallSet({deleted, g.Source("never.dat")}, g.game, g.language,
                                          current, *MakeLocalFileSystem());
  ExpectInstalled(g, before, result, expected, Edition::English);
  EXPECT_EQ(result.slots[0].source, deleted);
}

TEST(InstallerTest, ASlotNamingAnotherTrackFileFindsItOnlyWhenALowerSlotWroteIt) {
  GameUnderTest g;
  const auto files = MakeLocalFileSystem();
  ASSERT_TRUE(files->DeleteFile(g.Track(2)).ok());
  ASSERT_TRUE(files->DeleteFile(g.Track(5)).ok());
  const std::string b = Circuit("Bravo", "B-land", "22");
  const std::string c = Circuit("Charlie", "C-land", "23");
  const std::vector<std::string> set = {g.Track(1), g.AddSource("b.dat", b), g.Track(2), g.Track(5),
                                        g.AddSource("c.dat", c)};
  ExpectedSet expected = g.OldSet();
  expected[1] = {b, "Bravo", "B-land", 22};
  expected[2] = {b, "Bravo", "B-land", 22};  // f1ct02.dat as slot 2 has just written it
  expected[3] = {OldCircuit(4), kMissingFile, kMissingFile, 80, true};  // slot 5 comes later
  expected[4] = {c, "Charlie", "C-land", 23};
  const Snapshot before = g.Files();
  TrackInfo current;
  ExpectInstalled(g, before, InstallSet(set, g.game, g.language, current, *files), expected,
                  Edition::English);
}

TEST(InstallerTest, SourcesInAReadOnlyFolderInstallAndNothingIsLeftBeside) {
  GameUnderTest g;
  const std::string monaco = g.AddSource("monaco.dat", Circuit("Monte-Carlo", "Monaco", "78"));
  // A file that bears the name a working copy of monaco.dat would get.
  g.AddSource("monaco.tmp", "the player's own file");
  const fs::path folder = fs::path(monaco).parent_path();
  for (const auto& entry : fs::directory_iterator(folder))
    fs::permissions(entry.path(), fs::perms::owner_read, fs::perm_options::replace);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);

  ExpectedSet expected = g.OldSet();
  expected[0] = {Circuit("Monte-Carlo", "Monaco", "78"), "Monte-Carlo", "Monaco", 78};
  const Snapshot before = g.Files();
  // Every change of the installation is counted: none may reach the folder
  // of the sources, even where permissions do not stop it (as for root).
  FaultyFileSystem counting;
  TrackInfo current;
  ExpectInstalled(g, before, InstallSet({monaco}, g.game, g.language, current, counting), expected,
                  Edition::English);
  ASSERT_FALSE(counting.changeLog().empty());
  for (const std::string& change : counting.changeLog())
    EXPECT_EQ(change.find(folder.string()), std::string::npos) << change;
  EXPECT_EQ(OtherFiles(g.Files()), OtherFiles(before));
}

struct Refusal {
  std::string label;
  // Prepares the game and returns the set to install.
  std::function<std::vector<std::string>(GameUnderTest&, FaultyFileSystem&)> prepare;
  // A part of the message: the reason with the file it names.
  std::function<std::string(const GameUnderTest&)> message;
};

const std::vector<Refusal> kRefusals = {
    {"gp2.exe is missing",
     [](GameUnderTest& g, FaultyFileSystem&) {
       fs::remove(g.game.GameExePath);
       return std::vector<std::string>{};
     },
     [](const GameUnderTest& g) { return g.game.GameExePath + " was not found"; }},
    {"gp2.exe has the size of no edition",
     [](GameUnderTest& g, FaultyFileSystem&) {
       EXPECT_TRUE(MakeLocalFileSystem()->SetFileLength(g.game.GameExePath, 5702937 + 1).ok());
       return std::vector<std::string>{};
     },
     [](const GameUnderTest& g) {
       return g.game.GameExePath + " has 5702938 bytes, which is the size of no known edition";
     }},
    {"a source cannot be read",
     [](GameUnderTest& g, FaultyFileSystem& files) {
       const std::string path = g.AddSource("locked.dat", Circuit("Locked", "L", "5"));
       files.FailReadsOf(path);
       return std::vector<std::string>{path};
     },
     [](const GameUnderTest& g) {
       return "the circuit file " + g.Source("locked.dat") + " cannot be read";
     }},
    {"a track file to be replaced cannot be read",
     [](GameUnderTest& g, FaultyFileSystem& files) {
       files.FailReadsOf(g.Track(2));
       return std::vector<std::string>{g.Track(1),
                                       g.AddSource("new.dat", Circuit("New", "N", "5"))};
     },
     [](const GameUnderTest& g) { return "the track file " + g.Track(2) + " cannot be read"; }},
    {"a dictionary that is there but cannot be read",
     [](GameUnderTest& g, FaultyFileSystem&) {
       fs::create_directory(g.language.dictionaryPath);
       return std::vector<std::string>{};
     },
     [](const GameUnderTest& g) {
       return "the dictionary " + g.language.dictionaryPath + " cannot be read (";
     }},
    {"a lap count above 255",
     [](GameUnderTest& g, FaultyFileSystem&) {
       return std::vector<std::string>{g.Track(1),
                                       g.AddSource("long.dat", Circuit("Long race", "L", "256"))};
     },
     [](const GameUnderTest& g) {
       return "the lap count \"256\" of " + g.Source("long.dat") +
              " is not a whole number from 0 to 255";
     }},
    {"names longer than the region",
     [](GameUnderTest& g, FaultyFileSystem&) {
       g.temp.Write("language.dic", "[English_Adj]\nX=" + std::string(254, 'a') + "\n");
       return std::vector<std::string>(kSlotCount, g.AddSource("x.dat", Circuit("Ex", "X", "10")));
     },
     [](const GameUnderTest& g) {
       return "take 4384 bytes, more than the 2992 bytes of the name table of " +
              g.game.GameExePath;
     }},
    {"seventeen circuits",
     [](GameUnderTest& g, FaultyFileSystem&) {
       return std::vector<std::string>(kSlotCount + 1, g.Track(1));
     },
     [](const GameUnderTest&) { return "a set holds at most 16 circuits, this one holds 17"; }},
};

TEST(InstallerTest, ARefusedInstallationNamesItsReasonAndChangesNothing) {
  for (const auto& refusal : kRefusals) {
    SCOPED_TRACE(refusal.label);
    GameUnderTest g;
    FaultyFileSystem files;
    const std::vector<std::string> set = refusal.prepare(g, files);
    const Snapshot before = g.Files();
    TrackInfo current;
    const InstallResult planned = PlanInstallation(set, g.game, g.language, current, files);
    const InstallResult installed = InstallSet(set, g.game, g.language, current, files);
    EXPECT_FALSE(installed.status.ok());
    EXPECT_NE(installed.status.error().find(refusal.message(g)), std::string::npos)
        << installed.status.error();
    EXPECT_EQ(planned.status.error(), installed.status.error());
    EXPECT_EQ(files.changes(), 0);
    EXPECT_TRUE(g.Files() == before);
  }
}

// Every file is read once: a circuit chosen twice, and a track file that is
// both a slot's source and a file the installation replaces.
TEST(InstallerTest, APlanReadsEachFileOnce) {
  GameUnderTest g;
  const std::string monaco = g.AddSource("monaco.dat", Circuit("Monaco", "Monaco", "78"));
  const std::vector<std::string> set = {g.Track(2), g.Track(1), monaco, g.Track(2), monaco};
  FaultyFileSystem files;
  TrackInfo current;
  const InstallResult plan = PlanInstallation(set, g.game, g.language, current, files);
  ASSERT_TRUE(plan.status.ok()) << plan.status.error();
  EXPECT_EQ(plan.slots[3].name, "Old circuit 2");
  EXPECT_EQ(plan.slots[4].name, "Monaco");
  EXPECT_EQ(files.ReadsOf(monaco), 1);
  for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(files.ReadsOf(g.Track(slot)), 1) << slot;
  EXPECT_EQ(files.ReadsOf(g.game.GameExePath), 2);  // the lap table and the name region
}

TEST(InstallerTest, APlanTellsWhatEachSlotGetsAndChangesNothing) {
  GameUnderTest g(Edition::French);
  const std::vector<std::string> set = {
      g.Track(3), g.AddSource("new.dat", Circuit("Nouveau", "Belgique", "44")),
      g.Source("absent.dat")};
  const Snapshot before = g.Files();
  FaultyFileSystem files;
  TrackInfo planned;
  const InstallResult plan = PlanInstallation(set, g.game, g.language, planned, files);
  ASSERT_TRUE(plan.status.ok()) << plan.status.error();
  EXPECT_EQ(files.changes(), 0);
  EXPECT_TRUE(g.Files() == before);

  TrackInfo installed;
  const InstallResult result = InstallSet(set, g.game, g.language, installed, files);
  ASSERT_TRUE(result.status.ok()) << result.status.error();
  EXPECT_EQ(plan.edition, Edition::French);
  EXPECT_EQ(planned, installed);
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    SCOPED_TRACE(slot + 1);
    EXPECT_EQ(plan.slots[slot].source, result.slots[slot].source);
    EXPECT_EQ(plan.slots[slot].name, result.slots[slot].name);
    EXPECT_EQ(plan.slots[slot].country, result.slots[slot].country);
    EXPECT_EQ(plan.slots[slot].laps, result.slots[slot].laps);
    EXPECT_EQ(plan.slots[slot].missing, result.slots[slot].missing);
  }
  EXPECT_EQ(plan.slots[0].name, "Old circuit 3");
  EXPECT_EQ(plan.slots[1].country, "Belgique");
  EXPECT_TRUE(plan.slots[2].missing);

  // The installed set that the installation lists, partly from what it
  // wrote, is the one that reading the track files from disk gives.
  EXPECT_TRUE(plan.installed.empty());
  TrackInfo fromDisk = installed;
  const std::vector<CircuitRow> rows = ReadActualSet(g.game.GameDir, fromDisk, g.language, files);
  ASSERT_EQ(result.installed.size(), rows.size());
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    SCOPED_TRACE(slot + 1);
    EXPECT_EQ(result.installed[slot].path, rows[slot].path);
    EXPECT_EQ(result.installed[slot].missing, rows[slot].missing);
    EXPECT_EQ(result.installed[slot].kind, rows[slot].kind);
    EXPECT_EQ(result.installed[slot].info, rows[slot].info);
    EXPECT_EQ(result.installed[slot].text, rows[slot].text);
  }
  EXPECT_EQ(rows[1].info.Country, "Belgique");
}

// A set that swaps two installed circuits, creates a track file that did
// not exist, leaves a slot missing and takes new circuits: putting it back
// needs every kind of undo.
std::vector<std::string> PrepareEveryKindOfChange(GameUnderTest& g) {
  EXPECT_TRUE(MakeLocalFileSystem()->DeleteFile(g.Track(4)).ok());
  return {g.Track(2), g.Track(1), g.AddSource("new.dat", Circuit("New", "Newland", "12")),
          g.AddSource("fresh.dat", Circuit("Fresh", "Freshland", "13")), g.Source("absent.dat")};
}

// The number of the first change of an installation that does operation to
// the file named name, in any folder.
int ChangeNumberOf(const std::vector<std::string>& log, const std::string& operation,
                   const std::string& name) {
  const auto found = std::find_if(log.begin(), log.end(), [&](const std::string& change) {
    return change.starts_with(operation + " ") && change.ends_with(name);
  });
  EXPECT_NE(found, log.end()) << operation << " " << name;
  return static_cast<int>(found - log.begin()) + 1;
}

// The changes of an installation of nothing into a fresh game.
FaultyFileSystem CountedInstallation() {
  GameUnderTest g;
  FaultyFileSystem files;
  TrackInfo current;
  EXPECT_TRUE(InstallSet({}, g.game, g.language, current, files).status.ok());
  return files;
}

bool WritesData(const std::string& change) {
  return change.starts_with("WriteFile ") || change.starts_with("WriteBytes ");
}

TEST(InstallerTest, AFailureAtAnyWritePutsEveryFileBackAsItWas) {
  int count = 0;
  std::vector<std::string> log;
  {
    GameUnderTest g;
    const std::vector<std::string> set = PrepareEveryKindOfChange(g);
    FaultyFileSystem files;
    TrackInfo current;
    ASSERT_TRUE(InstallSet(set, g.game, g.language, current, files).status.ok());
    count = files.changes();
    log = files.changeLog();
    ASSERT_GT(count, 2);
  }
  // Once the journal is gone the installation is done: what fails after it
  // (removing the old files it kept) leaves the new season.
  const int removal = ChangeNumberOf(log, "DeleteFile", kJournalName);
  for (const bool corrupt : {false, true}) {
    for (int n = 1; n <= count; ++n) {
      // Only a write has bytes to damage.
      if (corrupt && !WritesData(log[static_cast<std::size_t>(n) - 1])) continue;
      SCOPED_TRACE((corrupt ? "corrupt change " : "fail change ") + std::to_string(n));
      GameUnderTest g;
      const std::vector<std::string> set = PrepareEveryKindOfChange(g);
      const Snapshot before = g.Files();
      FaultyFileSystem files;
      if (corrupt)
        files.CorruptChange(n);
      else
        files.FailChange(n);
      TrackInfo current;
      const InstallResult result = InstallSet(set, g.game, g.language, current, files);
      if (n > removal) {
        EXPECT_TRUE(result.status.ok()) << result.status.error();
        EXPECT_FALSE(g.Files() == before);
        continue;
      }
      ASSERT_FALSE(result.status.ok());
      EXPECT_NE(result.status.error().find("could not be written ("), std::string::npos)
          << result.status.error();
      EXPECT_NE(result.status.error().find("as they were before"), std::string::npos)
          << result.status.error();
      EXPECT_TRUE(g.Files() == before) << "a file differs after " << result.status.error();
    }
  }
}

TEST(InstallerTest, AFailedWriteNamesTheFileAndTheSystemsReason) {
  const int first =
      ChangeNumberOf(CountedInstallation().changeLog(), "WriteFile", "f1ct01.dat.pitboard-new");
  GameUnderTest g;
  FaultyFileSystem files;
  files.FailChange(first);  // after gp2.exe's two places, the first track file
  TrackInfo current;
  const InstallResult result = InstallSet({}, g.game, g.language, current, files);
  EXPECT_EQ(result.status.error(),
            "The set was not installed: " + g.Track(1) +
                " could not be written (injected failure). The track files and gp2.exe are as "
                "they were before.");
}

TEST(InstallerTest, FilesThatCannotBePutBackAreEachNamedOnce) {
  GameUnderTest g;
  const std::string source = g.AddSource("new.dat", Circuit("New", "N", "5"));
  const Snapshot before = g.Files();
  // The kept seasons, gp2.exe and f1ct01.dat have changed when f1ct02.dat
  // is to be moved aside, and from there on the medium is gone.
  const int second =
      ChangeNumberOf(CountedInstallation().changeLog(), "RenameFile", "f1ct02.dat.pitboard-old");
  FaultyFileSystem files;
  files.FailChangesFrom(second);
  TrackInfo current;
  const InstallResult result = InstallSet({source}, g.game, g.language, current, files);
  const std::string journal = JournalPathIn(g.game.GameDir);
  // f1ct02.dat was never moved, so it is no file that could not be put back.
  EXPECT_EQ(result.status.error(),
            "The set was not installed: " + g.Track(2) +
                " could not be written (medium gone). These files could not be put back as "
                "they were: " +
                g.Track(1) + " (medium gone), " + g.game.GameExePath + " (medium gone), " +
                KeptSeasonPath(g.game.GameDir, KeptSeason::kUndo) + " (medium gone), " +
                KeptSeasonPath(g.game.GameDir, KeptSeason::kOriginal) +
                " (medium gone). The journal " + journal + " is kept: pitboard-cli recover \"" +
                g.game.GameDir +
                "\", or the next start of Pitboard, puts them back once the cause is mended.");
  // The journal is there for the next start, which puts everything back.
  ASSERT_TRUE(fs::exists(journal));
  const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
  const RecoveryResult recovery = RecoverGameFolder(g.game.GameDir, *local);
  EXPECT_EQ(recovery.outcome, RecoveryResult::Outcome::kRecovered) << recovery.message;
  EXPECT_TRUE(g.Files() == before) << "a file differs after " << recovery.message;
}

// A write refused before it began (a medium gone, a read-only file) changed
// nothing, so nothing of it is a file that could not be put back. The first
// write is that of the original season, kept before anything changes.
TEST(InstallerTest, APlaceThatWasNeverWrittenNeedsNoPuttingBack) {
  GameUnderTest g;
  const Snapshot before = g.Files();
  FaultyFileSystem files;
  files.FailChangesFrom(1);
  TrackInfo current;
  const InstallResult result = InstallSet({}, g.game, g.language, current, files);
  EXPECT_EQ(result.status.error(),
            "The set was not installed: " + KeptSeasonPath(g.game.GameDir, KeptSeason::kOriginal) +
                " could not be written (medium gone). The track files and gp2.exe are as they "
                "were before.");
  EXPECT_TRUE(g.Files() == before);
}

}  // namespace
}  // namespace pitboard
