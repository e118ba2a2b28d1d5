// Installations, undos and restores on a disk that fills up at any change:
// each fails with nothing changed and nothing left behind, or is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/demo_game.h"
#include "game/installer.h"
#include "game/season_restore.h"
#include "support/faulty_file_system.h"
#include "support/folder_snapshot.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempFolder;

// A demo game, and a set of three of its trackset circuits.
struct DemoGame {
  DemoGame() {
    EXPECT_TRUE(MakeDemoGame(dir, *MakeLocalFileSystem()).ok());
    for (const auto& entry : fs::directory_iterator(TracksetDirIn(dir)))
      set.push_back(entry.path().string());
    std::sort(set.begin(), set.end());
    set.resize(3);
    game.GameDir = dir;
    game.GameExePath = GameExePathIn(dir);
    language = {Edition::English, temp.Join("none.dic")};
  }

  InstallResult Install(FileSystem& files) const {
    TrackInfo current;
    return InstallSet(set, game, language, current, files);
  }

  InstallResult Restore(KeptSeason season, FileSystem& files) const {
    TrackInfo current;
    return RestoreSeason(season, game, language, current, files);
  }

  TempFolder temp;
  const std::string dir = temp.Join("GP2");
  GameFolder game;
  Language language;
  std::vector<std::string> set;
};

struct Operation {
  const char* label;
  // Brings the game to where the operation starts, with the local files.
  std::function<void(const DemoGame&)> arrange;
  std::function<InstallResult(const DemoGame&, FileSystem&)> run;
};

TEST(FullDiskTest, AtAnyChangeItFailsWithNothingChangedOrEndsWhole) {
  const auto installOnce = [](const DemoGame& g) {
    const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
    ASSERT_TRUE(g.Install(*local).status.ok());
  };
  const Operation operations[] = {
      {"install", [](const DemoGame&) {},
       [](const DemoGame& g, FileSystem& files) { return g.Install(files); }},
      {"undo", installOnce,
       [](const DemoGame& g, FileSystem& files) { return g.Restore(KeptSeason::kUndo, files); }},
      {"restore", installOnce,
       [](const DemoGame& g, FileSystem& files) {
         return g.Restore(KeptSeason::kOriginal, files);
       }},
  };
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.label);
    // The writes of the whole operation, where the disk may run out of
    // room, the change after the last of them, and the folder after it.
    std::vector<int> points;
    Snapshot after;
    {
      DemoGame g;
      operation.arrange(g);
      FaultyFileSystem files;
      ASSERT_TRUE(operation.run(g, files).status.ok());
      for (std::size_t i = 0; i < files.changeLog().size(); ++i)
        if (files.changeLog()[i].starts_with("Write")) points.push_back(static_cast<int>(i) + 1);
      ASSERT_FALSE(points.empty());
      ASSERT_LT(points.back(), files.changes());
      points.push_back(points.back() + 1);
      after = TakeSnapshot(g.temp.path());
    }
    int failed = 0;
    for (std::size_t point = 0; point < points.size(); ++point) {
      const int n = points[point];
      SCOPED_TRACE("the disk full from change " + std::to_string(n));
      DemoGame g;
      operation.arrange(g);
      const Snapshot before = TakeSnapshot(g.temp.path());
      FaultyFileSystem files;
      files.FullDiskFromChange(n);
      const InstallResult result = operation.run(g, files);
      if (result.status.ok()) {
        // Only once every new file is written may it go on to the end.
        EXPECT_GT(failed, 0);
        EXPECT_TRUE(TakeSnapshot(g.temp.path()) == after);
        continue;
      }
      ++failed;
      // Once one has gone through, every later one does.
      EXPECT_EQ(failed, static_cast<int>(point) + 1) << result.status.error();
      const std::string& message = result.status.error();
      EXPECT_NE(message.find("could not be written (No space left on device)"), std::string::npos)
          << message;
      EXPECT_NE(message.find("The track files and gp2.exe are as they were before."),
                std::string::npos)
          << message;
      // Nothing changed, no journal, no new file or old one left beside.
      EXPECT_TRUE(TakeSnapshot(g.temp.path()) == before) << message;
    }
    // Every write before the last fails on a full disk; the last is gp2.exe's
    // place, written where its bytes are, which needs no room.
    EXPECT_GE(failed, static_cast<int>(points.size()) - 3);
  }
}

}  // namespace
}  // namespace pitboard
