// A journal that fails its checks, after a crash that had changed files: it
// is neither trusted nor removed, nothing is written, and undo or restore
// lead back to a whole season.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installer.h"
#include "game/recovery.h"
#include "game/rollback_journal.h"
#include "game/season_restore.h"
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

// The season of a snapshot: the kept seasons left out.
Snapshot SeasonOf(Snapshot snapshot) {
  std::erase_if(snapshot, [](const auto& entry) { return entry.first.ends_with(".season"); });
  return snapshot;
}

// A demo game left as a crash leaves it once gp2.exe, the kept seasons and
// f1ct01.dat have changed: the medium went away as f1ct02.dat was moved
// aside, and nothing could be put back.
struct MixedGame {
  MixedGame() {
    EXPECT_TRUE(MakeDemoGame(dir, *MakeLocalFileSystem()).ok());
    std::vector<std::string> trackset;
    for (const auto& entry : fs::directory_iterator(TracksetDirIn(dir)))
      trackset.push_back(entry.path().string());
    std::sort(trackset.begin(), trackset.end());
    set = {trackset[0], trackset[1]};
    game = {dir, GameExePathIn(dir), Edition::English};
    language = {Edition::English, temp.Join("none.dic")};
    original = TakeSnapshot(dir);

    int moveAside = 0;
    {
      TempFolder other;
      const std::string otherDir = other.Join("GP2");
      EXPECT_TRUE(MakeDemoGame(otherDir, *MakeLocalFileSystem()).ok());
      FaultyFileSystem counting;
      TrackInfo current;
      const std::vector<std::string> otherSet = {otherDir + set[0].substr(dir.size()),
                                                 otherDir + set[1].substr(dir.size())};
      const GameFolder otherGame{otherDir, GameExePathIn(otherDir), Edition::English};
      EXPECT_TRUE(InstallSet(otherSet, otherGame, language, current, counting).status.ok());
      const std::vector<std::string>& log = counting.changeLog();
      moveAside = static_cast<int>(std::find(log.begin(), log.end(),
                                             "RenameFile " + OldFilePath(F1CT(otherDir, 2))) -
                                   log.begin()) +
                  1;
      EXPECT_LE(moveAside, static_cast<int>(log.size()));
    }
    FaultyFileSystem failing;
    failing.FailChangesFrom(moveAside);
    TrackInfo current;
    EXPECT_FALSE(InstallSet(set, game, language, current, failing).status.ok());
    journal = JournalPathIn(dir);
    whole = ReadFileBytes(journal);
    EXPECT_NE(whole, "<missing>");
    EXPECT_NE(ReadFileBytes(F1CT(dir, 1)), original.at("circuits/f1ct01.dat"));
  }

  TempFolder temp;
  const std::string dir = temp.Join("GP2");
  std::vector<std::string> set;
  GameFolder game;
  Language language;
  Snapshot original;
  std::string journal;
  std::string whole;  // the journal as the installation left it
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(DamagedJournalTest, AJournalThatFailsItsChecksIsKeptAndNothingIsWritten) {
  MixedGame g;
  const Snapshot mixed = TakeSnapshot(g.dir);
  struct Damage {
    std::string label;
    std::string bytes;
  };
  std::vector<Damage> damages;
  for (std::size_t at = 0; at < g.whole.size(); ++at) {
    std::string flipped = g.whole;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
    damages.push_back({"a bit of byte " + std::to_string(at) + " flipped", flipped});
    damages.push_back({"cut to " + std::to_string(at) + " bytes", g.whole.substr(0, at)});
  }
  for (const std::string& more : {std::string("x"), std::string(1, '\0'), g.whole})
    damages.push_back({"lengthened by " + std::to_string(more.size()), g.whole + more});
  // Whole, but naming places of gp2.exe that no installation writes.
  damages.push_back(
      {"forged", EncodeJournal({{JournalEntry::Kind::kExeBytes, 0, 0, std::string(16, 'M')}})});

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    WriteBytes(g.journal, damage.bytes);
    FaultyFileSystem files;
    const RecoveryResult recovery = RecoverGameFolder(g.dir, files);
    ASSERT_EQ(recovery.outcome, RecoveryResult::Outcome::kDamaged) << recovery.message;
    EXPECT_EQ(files.changes(), 0) << files.changeLog().front();
    EXPECT_EQ(ReadFileBytes(g.journal), damage.bytes);
  }
  WriteBytes(g.journal, g.whole.substr(0, g.whole.size() / 2));
  const RecoveryResult last = RecoverGameFolder(g.dir, *MakeLocalFileSystem());
  EXPECT_EQ(last.message,
            "The journal " + g.journal + " of an interrupted installation into " + g.dir +
                " is damaged (its checks fail), so it cannot tell what to put back: gp2.exe and "
                "the track files f1ct01.dat to f1ct16.dat may hold a mix of two seasons. The "
                "journal is kept. pitboard-cli undo \"" +
                g.dir +
                "\" puts back the season before the last installation, pitboard-cli restore \"" +
                g.dir +
                "\" the game's own season (Undo Last Installation and Restore Original Season in "
                "Pitboard's window).");
  WriteBytes(g.journal, g.whole);
  EXPECT_TRUE(TakeSnapshot(g.dir) == mixed);
}

TEST(DamagedJournalTest, AJournalLargerThanAnyInstallationWritesIsNotRead) {
  MixedGame g;
  fs::resize_file(g.journal, std::uint64_t{1} << 30);  // sparse: 1 GiB
  FaultyFileSystem files;
  const RecoveryResult recovery = RecoverGameFolder(g.dir, files);
  EXPECT_EQ(recovery.outcome, RecoveryResult::Outcome::kDamaged) << recovery.message;
  EXPECT_NE(recovery.message.find("1073741824 bytes, more than any installation writes"),
            std::string::npos)
      << recovery.message;
  EXPECT_EQ(files.ReadsOf(g.journal), 0);
  EXPECT_EQ(files.changes(), 0);
  EXPECT_EQ(fs::file_size(g.journal), std::uint64_t{1} << 30);
}

TEST(DamagedJournalTest, UndoAndRestoreLeadBackToAWholeSeason) {
  for (const KeptSeason season : {KeptSeason::kUndo, KeptSeason::kOriginal}) {
    SCOPED_TRACE(season == KeptSeason::kUndo ? "undo" : "restore");
    MixedGame g;
    std::string flipped = g.whole;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 1);
    WriteBytes(g.journal, flipped);
    // Another installation is refused while the journal is damaged.
    TrackInfo current;
    const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
    const InstallResult refused = InstallSet(g.set, g.game, g.language, current, *local);
    EXPECT_NE(refused.status.error().find("is damaged"), std::string::npos)
        << refused.status.error();

    const InstallResult result = RestoreSeason(season, g.game, g.language, current, *local);
    ASSERT_TRUE(result.status.ok()) << result.status.error();
    // The season before the crashed installation, which was the first, and
    // nothing of it left: no journal, no new or old file beside another.
    EXPECT_TRUE(SeasonOf(TakeSnapshot(g.dir)) == SeasonOf(g.original));
    EXPECT_EQ(RecoverGameFolder(g.dir, *local).outcome, RecoveryResult::Outcome::kNothing);
  }
}

// An undo that fails once it has replaced the damaged journal by its own
// puts the folder back as it was, mixed, and the damage is noted again.
TEST(DamagedJournalTest, AnUndoThatFailsLeavesTheDamageNoted) {
  MixedGame g;
  WriteBytes(g.journal, g.whole.substr(0, g.whole.size() - 1));
  const Snapshot mixed = TakeSnapshot(g.dir);
  int moveAside = 0;
  {
    FaultyFileSystem counting;
    TrackInfo current;
    MixedGame other;
    WriteBytes(other.journal, "damaged");
    ASSERT_TRUE(RestoreSeason(KeptSeason::kUndo, other.game, other.language, current, counting)
                    .status.ok());
    const std::vector<std::string>& log = counting.changeLog();
    moveAside = static_cast<int>(std::find(log.begin(), log.end(),
                                           "RenameFile " + OldFilePath(F1CT(other.dir, 1))) -
                                 log.begin()) +
                1;
    ASSERT_LE(moveAside, static_cast<int>(log.size()));
  }
  FaultyFileSystem failing;
  failing.FailChange(moveAside);
  TrackInfo current;
  const InstallResult result =
      RestoreSeason(KeptSeason::kUndo, g.game, g.language, current, failing);
  ASSERT_FALSE(result.status.ok());
  EXPECT_NE(result.status.error().find("is damaged"), std::string::npos) << result.status.error();
  EXPECT_EQ(RecoverGameFolder(g.dir, *MakeLocalFileSystem()).outcome,
            RecoveryResult::Outcome::kDamaged);
  // The same season, mixed as it was; what the crashed installation had
  // left beside the files, which no way back needs, is gone.
  Snapshot before = mixed;
  std::erase_if(before, [](const auto& entry) {
    return entry.first.ends_with(".pitboard-new") || entry.first.ends_with(".pitboard-old") ||
           entry.first == kJournalName;
  });
  Snapshot now = TakeSnapshot(g.dir);
  now.erase(kJournalName);
  EXPECT_TRUE(now == before);
}

}  // namespace
}  // namespace pitboard
