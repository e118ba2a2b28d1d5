// What the installation does with links and special files at its targets
// (gp2.exe and the track files) and at its sources, and how it finds a
// source that names a track file in another spelling.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installer.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing::ReadFileBytes;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempFolder;

// A demo game in temp/gp2, with an empty dictionary.
class DemoGame {
 public:
  DemoGame() {
    const auto files = MakeLocalFileSystem();
    EXPECT_TRUE(MakeDemoGame(temp.Join("gp2"), *files).ok());
    game.GameDir = temp.Join("gp2");
    game.GameExePath = GameExePathIn(game.GameDir);
    game.GameEdition = Edition::English;
    language = {Edition::English, temp.Join("none.dic")};
  }
  std::string Track(int slot) const { return F1CT(game.GameDir, slot); }
  std::string Trackset(const std::string& name) const {
    return game.GameDir + "/circuits/trackset/" + name;
  }
  // Puts a link at path in place of what is there.
  static void LinkAt(const std::string& path, const std::string& target) {
    fs::remove(path);
    fs::create_symlink(target, path);
  }
  static void PipeAt(const std::string& path) {
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  }
  static void FolderAt(const std::string& path) {
    fs::remove(path);
    fs::create_directory(path);
  }

  TempFolder temp;
  GameFolder game;
  Language language;
};

struct TargetCase {
  std::string label;
  // Puts something else than a regular file at a target; returns the target.
  std::function<std::string(const DemoGame&)> prepare;
  std::string kindText;
};

const std::vector<TargetCase> kTargets = {
    {"a track file linked to a circuit of the player's",
     [](const DemoGame& g) {
       DemoGame::LinkAt(g.Track(1), "trackset/ostra.dat");
       return g.Track(1);
     },
     "a symbolic link"},
    {"a track file linked to gp2.exe",
     [](const DemoGame& g) {
       DemoGame::LinkAt(g.Track(1), "../gp2.exe");
       return g.Track(1);
     },
     "a symbolic link"},
    {"a dangling link where a track file goes",
     [](const DemoGame& g) {
       DemoGame::LinkAt(g.Track(1), g.temp.Join("made-anywhere.dat"));
       return g.Track(1);
     },
     "a symbolic link"},
    {"a track file that is a named pipe",
     [](const DemoGame& g) {
       DemoGame::PipeAt(g.Track(1));
       return g.Track(1);
     },
     "a named pipe"},
    {"a track file that is a folder",
     [](const DemoGame& g) {
       DemoGame::FolderAt(g.Track(1));
       return g.Track(1);
     },
     "a folder"},
    {"a track file linked to a device",
     [](const DemoGame& g) {
       DemoGame::LinkAt(g.Track(1), "/dev/null");
       return g.Track(1);
     },
     "a symbolic link"},
    {"a track file written late in the set linked to gp2.exe",
     [](const DemoGame& g) {
       DemoGame::LinkAt(g.Track(16), "../gp2.exe");
       return g.Track(16);
     },
     "a symbolic link"},
    {"gp2.exe linked to an executable elsewhere",
     [](const DemoGame& g) {
       fs::copy_file(g.game.GameExePath, g.temp.Join("real.exe"));
       DemoGame::LinkAt(g.game.GameExePath, g.temp.Join("real.exe"));
       return g.game.GameExePath;
     },
     "a symbolic link"},
    {"gp2.exe that is a named pipe",
     [](const DemoGame& g) {
       DemoGame::PipeAt(g.game.GameExePath);
       return g.game.GameExePath;
     },
     "a named pipe"},
};

// Each is refused before anything changes, naming the file and what it is;
// nothing is written through a link, and no pipe holds the installation.
TEST(InstallationTargets, AnythingButARegularFileAtATargetIsRefused) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.label);
    DemoGame g;
    const std::string target = c.prepare(g);
    const Snapshot before = TakeSnapshot(g.temp.path());
    FaultyFileSystem files;
    TrackInfo current;
    const std::vector<std::string> set = {g.Trackset("cote.dat")};
    const InstallResult planned = PlanInstallation(set, g.game, g.language, current, files);
    const InstallResult installed = InstallSet(set, g.game, g.language, current, files);
    EXPECT_EQ(installed.status.error(),
              "The set was not installed: " + target + " is " + c.kindText +
                  ", not a regular file; the installation writes only into regular files.");
    EXPECT_EQ(planned.status.error(), installed.status.error());
    EXPECT_EQ(files.changes(), 0);
    EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before);
  }
}

// A source is read through a link; what is no regular file (a pipe, a
// folder, a device) counts as no file at all, as does a dangling link, and
// is installed as "Missing File" without waiting on it.
TEST(InstallationTargets, EachKindOfSourceGivesItsSlotTheFileItNames) {
  struct SourceCase {
    std::string label;
    std::function<std::string(const DemoGame&)> prepare;  // returns the source
    bool missing;
  };
  const std::vector<SourceCase> cases = {
      {"a link to a circuit",
       [](const DemoGame& g) {
         DemoGame::LinkAt(g.temp.Join("mine.dat"), g.Trackset("ostra.dat"));
         return g.temp.Join("mine.dat");
       },
       false},
      {"a dangling link",
       [](const DemoGame& g) {
         DemoGame::LinkAt(g.temp.Join("gone.dat"), g.temp.Join("nowhere.dat"));
         return g.temp.Join("gone.dat");
       },
       true},
      {"a named pipe",
       [](const DemoGame& g) {
         DemoGame::PipeAt(g.temp.Join("pipe.dat"));
         return g.temp.Join("pipe.dat");
       },
       true},
      {"a folder",
       [](const DemoGame& g) {
         DemoGame::FolderAt(g.temp.Join("folder.dat"));
         return g.temp.Join("folder.dat");
       },
       true},
      {"a link to a device",
       [](const DemoGame& g) {
         DemoGame::LinkAt(g.temp.Join("null.dat"), "/dev/null");
         return g.temp.Join("null.dat");
       },
       true},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.label);
    DemoGame g;
    const std::string source = c.prepare(g);
    const std::string trackBefore = ReadFileBytes(g.Track(1));
    const auto files = MakeLocalFileSystem();
    TrackInfo current;
    const InstallResult result = InstallSet({source}, g.game, g.language, current, *files);
    ASSERT_TRUE(result.status.ok()) << result.status.error();
    EXPECT_EQ(result.slots[0].missing, c.missing);
    EXPECT_EQ(ReadFileBytes(g.Track(1)),
              c.missing ? trackBefore : ReadFileBytes(g.Trackset("ostra.dat")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(g.Track(1))));
  }
}

// Slot 2 names f1ct03.dat, missing at the start, which slot 3 writes: in
// whatever spelling it is named it is the same file, so the slot would get
// slot 3's circuit, and as slot 3 comes later it is a "Missing File"; named
// from slot 4 instead, it gets the circuit slot 3 wrote.
TEST(InstallationTargets, ATrackFileIsFoundAsTheSameFileWhateverItsSpelling) {
  struct Spelling {
    std::string label;
    std::function<std::string(const DemoGame&)> spell;
  };
  const std::vector<Spelling> spellings = {
      {"as the track file's own path", [](const DemoGame& g) { return g.Track(3); }},
      {"relative to the current folder",
       [](const DemoGame& g) { return fs::relative(g.Track(3)).string(); }},
      {"with a doubled separator",
       [](const DemoGame& g) { return g.game.GameDir + "//circuits//f1ct03.dat"; }},
      {"with /./", [](const DemoGame& g) { return g.game.GameDir + "/./circuits/./f1ct03.dat"; }},
      {"through .. ",
       [](const DemoGame& g) { return g.game.GameDir + "/circuits/trackset/../f1ct03.dat"; }},
      {"through a link to the folder",
       [](const DemoGame& g) {
         fs::create_directory_symlink(g.game.GameDir + "/circuits", g.temp.Join("link"));
         return g.temp.Join("link/f1ct03.dat");
       }},
      {"in other letters",
       [](const DemoGame& g) { return g.game.GameDir + "/Circuits/F1CT03.DAT"; }},
  };
  for (const Spelling& spelling : spellings) {
    SCOPED_TRACE(spelling.label);
    DemoGame g;
    const std::string written = ReadFileBytes(g.Trackset("cote.dat"));
    fs::remove(g.Track(3));
    const std::string source = spelling.spell(g);
    const auto files = MakeLocalFileSystem();
    TrackInfo current;
    const InstallResult result = InstallSet({g.Track(1), source, g.Trackset("cote.dat"), source},
                                            g.game, g.language, current, *files);
    ASSERT_TRUE(result.status.ok()) << result.status.error();
    EXPECT_TRUE(result.slots[1].missing);
    EXPECT_EQ(result.slots[1].name, "Missing File");
    EXPECT_EQ(result.slots[1].laps, 80);
    EXPECT_FALSE(result.slots[3].missing);
    EXPECT_EQ(result.slots[3].name, result.slots[2].name);
    EXPECT_EQ(ReadFileBytes(g.Track(4)), written);
    EXPECT_EQ(ReadFileBytes(g.Track(3)), written);
  }
}

// A file of another name in the same folder, or of the same name in another
// folder, is another file.
TEST(InstallationTargets, AnotherFileIsNotTakenForATrackFile) {
  DemoGame g;
  fs::remove(g.Track(3));
  const auto files = MakeLocalFileSystem();
  for (const std::string& other :
       {g.game.GameDir + "/circuits/f1ct03.da", g.game.GameDir + "/circuits/trackset/f1ct03.dat",
        g.game.GameDir + "/f1ct03.dat"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(files->SameFile(other, g.Track(3)));
    TrackInfo current;
    const InstallResult result = InstallSet({g.Track(1), g.Track(2), g.Trackset("cote.dat"), other},
                                            g.game, g.language, current, *files);
    ASSERT_TRUE(result.status.ok()) << result.status.error();
    EXPECT_TRUE(result.slots[3].missing);
  }
}

// /proc/self/mem is a regular file whose reading at its start fails: a
// failed read is a failure with its reason, never the end of the file.
TEST(InstallationTargets, AFailedReadRefusesTheInstallationWithItsReason) {
  DemoGame g;
  const Snapshot before = TakeSnapshot(g.temp.path());
  const auto files = MakeLocalFileSystem();
  TrackInfo current;
  EXPECT_EQ(InstallSet({"/proc/self/mem"}, g.game, g.language, current, *files).status.error(),
            "The set was not installed: the circuit file /proc/self/mem cannot be read "
            "(Input/output error).");
  EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before);
}

// A dictionary that is there but cannot be read would leave the player's
// names and country forms out of gp2.exe: the installation is refused.
TEST(InstallationTargets, ADictionaryThatCannotBeReadRefusesTheInstallation) {
  for (const std::string reason : {"Not a regular file", "Input/output error"}) {
    SCOPED_TRACE(reason);
    DemoGame g;
    if (reason == "Not a regular file")
      DemoGame::PipeAt(g.language.dictionaryPath);
    else
      DemoGame::LinkAt(g.language.dictionaryPath, "/proc/self/mem");
    const Snapshot before = TakeSnapshot(g.temp.path());
    const auto files = MakeLocalFileSystem();
    TrackInfo current;
    EXPECT_EQ(
        InstallSet({g.Trackset("cote.dat")}, g.game, g.language, current, *files).status.error(),
        "The set was not installed: the dictionary " + g.language.dictionaryPath +
            " cannot be read (" + reason +
            "), so the names and country forms of its entries would be missing from gp2.exe.");
    EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before);
  }
}

// A source in a folder that may not be searched cannot be told from a
// missing one by looking: its failure is a refusal, never a "Missing File".
TEST(InstallationTargets, ASourceThatCannotBeLookedAtIsNoMissingFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  DemoGame g;
  const std::string source = g.temp.Write("locked/mine.dat", ReadFileBytes(g.Trackset("cote.dat")));
  fs::permissions(g.temp.Join("locked"), fs::perms::none, fs::perm_options::replace);
  const auto files = MakeLocalFileSystem();
  TrackInfo current;
  const InstallResult result = InstallSet({source}, g.game, g.language, current, *files);
  fs::permissions(g.temp.Join("locked"), fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(result.status.error(), "The set was not installed: the circuit file " + source +
                                       " cannot be read (Permission denied).");
}

}  // namespace
}  // namespace pitboard

namespace pitboard {
namespace {

// Links and pipes planted at the names that an installation writes beside
// the files are removed unopened by the next recovery, and what they name
// is left alone.
TEST(InstallationTargets, WhatIsPlantedAtTheWorkingNamesIsRemovedUnopened) {
  DemoGame g;
  const std::string outside = g.temp.Write("outside.dat", "the player's own file");
  const Snapshot before = TakeSnapshot(g.game.GameDir);
  DemoGame::LinkAt(NewTrackFilePath(g.game.GameDir, 1), g.temp.Join("nowhere"));
  DemoGame::LinkAt(OldFilePath(g.Track(2)), outside);
  DemoGame::PipeAt(JournalDraftPathIn(g.game.GameDir));
  const RecoveryResult recovery = RecoverGameFolder(g.game.GameDir, *MakeLocalFileSystem());
  EXPECT_EQ(recovery.outcome, RecoveryResult::Outcome::kDiscarded) << recovery.message;
  EXPECT_TRUE(TakeSnapshot(g.game.GameDir) == before);
  EXPECT_EQ(ReadFileBytes(outside), "the player's own file");
}

// Track files named in capitals, as copied from the game's CD-ROM, keep
// their names when they are replaced, and when they are put back.
TEST(InstallationTargets, TrackFilesKeepTheLettersOfTheirNames) {
  DemoGame g;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const fs::path track = g.Track(slot);
    std::string upper = track.filename().string();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::rename(track, track.parent_path() / upper);
  }
  const Snapshot before = TakeSnapshot(g.game.GameDir);
  const std::vector<std::string> set = {g.Trackset("cote.dat"), g.Trackset("ostra.dat")};
  int intoPlace = 0;
  {
    DemoGame other;
    FaultyFileSystem counting;
    TrackInfo current;
    ASSERT_TRUE(
        InstallSet({other.Trackset("cote.dat")}, other.game, other.language, current, counting)
            .status.ok());
    const std::vector<std::string>& log = counting.changeLog();
    intoPlace = static_cast<int>(std::find(log.begin(), log.end(), "RenameFile " + other.Track(3)) -
                                 log.begin()) +
                1;
  }
  FaultyFileSystem failing;
  failing.FailChange(intoPlace);  // f1ct01.dat and f1ct02.dat are replaced
  TrackInfo current;
  ASSERT_FALSE(InstallSet(set, g.game, g.language, current, failing).status.ok());
  EXPECT_TRUE(TakeSnapshot(g.game.GameDir) == before);

  const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
  ASSERT_TRUE(InstallSet(set, g.game, g.language, current, *local).status.ok());
  for (const std::string& name : testing::EntryNamesIn(CircuitsDirIn(g.game.GameDir)))
    EXPECT_TRUE(name == "trackset" || name.starts_with("F1CT")) << name;
  EXPECT_EQ(ReadFileBytes(g.game.GameDir + "/circuits/F1CT01.DAT"),
            ReadFileBytes(g.Trackset("cote.dat")));
}

}  // namespace
}  // namespace pitboard
