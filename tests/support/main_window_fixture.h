#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/main_window_model.h"
#include "game/demo_game.h"
#include "game/game_folder.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "support/fake_prompts.h"
#include "support/recording_busy_pointer.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard::testing {

// A main window's model over a demo game in a temporary folder, with a
// program folder and a user data folder of its own, and fakes for every
// prompt, the pointer and starting programs.
class MainWindowFixture : public ::testing::Test {
 protected:
  MainWindowFixture()
      : gameDir_(temp_.Join("GP2")),
        programDir_(temp_.Join("Program")),
        dataDir_(temp_.Join("Data")),
        local_(MakeLocalFileSystem()) {
    EXPECT_TRUE(local_->CreateFolder(programDir_).ok());
  }

  WindowServices Services(FileSystem& files) {
    return {files, settings_,   messages_, dialogs_,  starter_,
            busy_, programDir_, dataDir_,  installed_};
  }

  // A demo game in dir, stored as the game folder.
  void MakeStoredDemoGame(const std::string& dir) {
    ASSERT_TRUE(MakeDemoGame(dir, *local_).ok());
    StoreGameDir(dir);
  }
  void MakeStoredDemoGame() { MakeStoredDemoGame(gameDir_); }
  void StoreGameDir(const std::string& dir) {
    settings_.Preset(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, dir);
  }

  // A new model, started with the command-line text, as the window starts.
  MainWindowModel& StartModel(const std::string& commandLine, FileSystem& files) {
    model_ = std::make_unique<MainWindowModel>(Services(files));
    model_->Start(commandLine);
    ExpectInStep();
    return *model_;
  }
  MainWindowModel& StartModel(const std::string& commandLine = "") {
    return StartModel(commandLine, *local_);
  }

  std::string Trackset(const std::string& name) const {
    return platform::JoinPath(TracksetDirIn(gameDir_), name);
  }

  // The New Set and its slots are in step: slot k holds the path of row
  // k-1, the slots after the rows are empty, and a selected row exists.
  void ExpectInStep() const {
    const std::vector<NewSetRow>& rows = model_->NewSetRows();
    const auto slots = model_->NewSet();
    ASSERT_LE(rows.size(), slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k)
      EXPECT_EQ(slots[k], k < rows.size() ? rows[k].path : "") << "slot " << k + 1;
    EXPECT_GE(model_->SelectedNewSetRow(), -1);
    EXPECT_LT(model_->SelectedNewSetRow(), static_cast<int>(rows.size()));
  }

  TempFolder temp_;
  const std::string gameDir_;
  const std::string programDir_;
  const std::string dataDir_;
  // No installed package unless a test gives one.
  platform::InstalledLayout installed_;
  std::unique_ptr<FileSystem> local_;
  FakeSettingsStore settings_;
  FakeMessageBox messages_;
  FakeFileDialog dialogs_;
  RecordingProgramStarter starter_;
  RecordingBusyPointer busy_;
  std::unique_ptr<MainWindowModel> model_;
};

}  // namespace pitboard::testing
