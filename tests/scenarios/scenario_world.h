#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/window_services.h"
#include "scenarios/window_scenario.h"
#include "support/fake_prompts.h"
#include "support/faulty_file_system.h"
#include "support/recording_busy_pointer.h"
#include "support/recording_program_starter.h"
#include "support/temp_folder.h"

namespace pitboard::scenarios {

// The world a scenario plays in: a folder of its own for the game, the
// program's folder, the user's data folder and a second drive; the
// machine's files, failing on demand; fakes for the settings store, the
// message boxes, the dialogs, the pointer and starting programs. It records
// every question the window asks, and whether the window was on screen then.
class ScenarioWorld {
 public:
  struct Asked {
    Question question;
    bool windowShown = false;
  };

  // programFiles: a program's folder, whose language.dic the world's
  // program folder holds a copy of; when empty, an empty dictionary lies
  // there, the built-in rules only.
  explicit ScenarioWorld(const std::string& programFiles);

  // A path or text of the table with its marks replaced and "/" written as
  // the system's separator (window_scenario.h).
  std::string Expand(const std::string& text) const;
  std::vector<std::string> Expand(const std::vector<std::string>& texts) const;
  Question Expand(Question question) const;

  // Lays out what the scenario needs on disk before the program starts.
  void Arrange(const Arrangement& arrangement);
  // Records the questions from now on; windowShown tells whether the
  // window is on screen as each appears.
  void RecordQuestions(std::function<bool()> windowShown);

  WindowServices Services();
  std::vector<std::string> DriveRoots() const;
  const std::vector<Asked>& asked() const { return asked_; }

  testing::FaultyFileSystem files;
  testing::FakeSettingsStore settings;
  testing::FakeMessageBox messages;
  testing::FakeFileDialog dialogs;
  testing::RecordingProgramStarter starter;
  testing::RecordingBusyPointer busy;

 private:
  testing::TempFolder temp_;
  std::vector<Asked> asked_;
};

}  // namespace pitboard::scenarios
