/*
 * Lays out the folders, files and fake services that one scenario's window runs on, all under a
 * temporary folder. The constructor writes the program's dictionary and a second volume, and
 * Arrange adds what the scenario asks for. Expand turns the short path codes of the table into
 * real paths, for the set-up and the expectations alike, so both speak of the same places.
 * RecordQuestions gathers messages and file dialogs in one list, and has to be called before the
 * window opens to catch the questions of its start.
 */
#include "scenarios/scenario_world.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/game_setup.h"
#include "files/track_list.h"
#include "game/demo_game.h"
#include "game/game_folder.h"
#include "platform/paths.h"

namespace pitboard::scenarios {
namespace {

using platform::JoinPath;

// Both overloads turn what a fake was shown into the Question type the table uses, so that
// recorded and expected questions can be compared directly.
Question QuestionOf(const testing::FakeMessageBox::Shown& shown) {
  return Message(shown.title, shown.style, shown.text);
}

Question QuestionOf(const testing::FakeFileDialog::Shown& shown) {
  const FileDialogSettings& settings = shown.settings;
  Question question{shown.save ? Question::Kind::kSaveDialog : Question::Kind::kOpenDialog,
                    settings.title, settings.filter, static_cast<int>(settings.flags),
                    settings.initialFolder};
  question.fileName = settings.fileName;
  return question;
}

}  // namespace

ScenarioWorld::ScenarioWorld(const std::string& programFiles) {
  // The dictionary beside the program, as the window reads it at its start.
  const std::string dictionary = JoinPath("Program", "language.dic");
  if (programFiles.empty()) {
    temp_.Write(dictionary, "");
  } else {
    const std::string shipped = JoinPath(programFiles, "language.dic");
    if (files.IsFile(shipped)) {
      temp_.Write(dictionary, testing::ReadFileBytes(shipped));
    } else {
      // A chosen folder without a dictionary fails the test and is not treated like an empty
      // choice, which would hide a faulty package.
      ADD_FAILURE() << "the program's folder holds no " << shipped;
    }
  }
  // Writing a file brings the Volume folder into being; DriveRoots offers it as the second drive.
  temp_.Write(JoinPath("Volume", "volume.dat"), "");
}

// With the temporary folder /tmp/x, "%W/Other" becomes "/tmp/x/Other" where the separator is a
// slash. Slashes are converted throughout the text, not only after a code.
std::string ScenarioWorld::Expand(const std::string& text) const {
  const std::string game = temp_.Join("GP2");
  std::string expanded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/') {
      expanded += platform::kDirSep;
      continue;
    }
    // A percent sign at the very end has no letter after it and is kept.
    if (text[i] != '%' || i + 1 == text.size()) {
      expanded += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'W':
        expanded += temp_.path();
        break;
      case 'G':
        expanded += game;
        break;
      case 'C':
        expanded += CircuitsDirIn(game);
        break;
      case 'T':
        expanded += TracksetDirIn(game);
        break;
      case 'P':
        expanded += temp_.Join("Program");
        break;
      case 'I':
        expanded += platform::InitialBrowseFolder();
        break;
      default:
        // An unknown code keeps both characters, so "%%" stays "%%" and its second sign does not
        // start a new code.
        expanded += '%';
        expanded += text[i];
        break;
    }
  }
  return expanded;
}

std::vector<std::string> ScenarioWorld::Expand(const std::vector<std::string>& texts) const {
  std::vector<std::string> expanded;
  for (const std::string& text : texts) expanded.push_back(Expand(text));
  return expanded;
}

Question ScenarioWorld::Expand(Question question) const {
  // A message's text may name paths; a dialog's filter names none.
  if (question.kind == Question::Kind::kMessage) question.text = Expand(question.text);
  question.folder = Expand(question.folder);
  question.fileName = Expand(question.fileName);
  return question;
}

// The assertions need a void function and return only from it, so the caller must look for a fatal
// failure. Arrangements build on each other: a file can be removed only after the game holding it
// was made.
void ScenarioWorld::Arrange(const Arrangement& arrangement) {
  const std::string path = Expand(arrangement.path);
  switch (arrangement.kind) {
    case Arrangement::Kind::kDemoGame:
      ASSERT_TRUE(MakeDemoGame(path, files).ok()) << path;
      return;
    case Arrangement::Kind::kStoredGameDir:
      settings.Preset(kSettingsApplication, kSettingsSection, kSettingsGameDirKey, path);
      return;
    case Arrangement::Kind::kFolder:
      ASSERT_TRUE(files.CreateFolder(path).ok()) << path;
      return;
    case Arrangement::Kind::kFile:
      ASSERT_TRUE(files.WriteFile(path, arrangement.bytes).ok()) << path;
      return;
    case Arrangement::Kind::kTrackList:
      ASSERT_TRUE(files.WriteFile(path, EncodeTrackList(Expand(arrangement.paths))).ok()) << path;
      return;
    case Arrangement::Kind::kCopy:
      ASSERT_TRUE(files.CopyFile(Expand(arrangement.from), path).ok()) << path;
      return;
    case Arrangement::Kind::kRemoved:
      ASSERT_TRUE(files.DeleteFile(path).ok()) << path;
      return;
    case Arrangement::Kind::kHidden:
      testing::HideFile(path);
      return;
  }
}

void ScenarioWorld::RecordQuestions(std::function<bool()> windowShown) {
  // Both handlers append to the same list, which keeps the order between messages and dialogs.
  // They hold this, so the world must stay in place while the window can still ask.
  messages.onShow = [this, windowShown](const testing::FakeMessageBox::Shown& shown) {
    asked_.push_back({QuestionOf(shown), windowShown()});
  };
  dialogs.onShow = [this, windowShown](const testing::FakeFileDialog::Shown& shown) {
    asked_.push_back({QuestionOf(shown), windowShown()});
  };
}

WindowServices ScenarioWorld::Services() {
  // The values are matched to the fields by position. The Program folder is the one the
  // constructor gave its dictionary.
  return {
      files, settings, messages, dialogs, starter, busy, temp_.Join("Program"), temp_.Join("Data")};
}

std::vector<std::string> ScenarioWorld::DriveRoots() const {
  const std::string& work = temp_.path();
  // The first drive is the root the temporary folder itself lies on, so the scenario's paths can
  // be reached from it.
  return {work.substr(0, platform::RootLength(work)), temp_.Join("Volume")};
}

}  // namespace pitboard::scenarios
