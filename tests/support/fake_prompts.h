#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/user_prompts.h"

namespace pitboard::testing {

// A message box that records what it was shown and gives scripted answers,
// then defaultAnswer once the script is used up. onShow, when set, runs as
// each message appears, for tests of what holds at that moment.
class FakeMessageBox final : public MessageBoxService {
 public:
  struct Shown {
    std::string text;
    MessageStyle style = MessageStyle::kOk;
    std::string title;
  };

  Answer Show(const std::string& text, MessageStyle style, const std::string& title) override {
    shown.push_back({text, style, title});
    if (onShow) onShow(shown.back());
    if (answers.empty()) return defaultAnswer;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<Answer> answers;
  Answer defaultAnswer = Answer::kOk;
  std::function<void(const Shown&)> onShow;
  std::vector<Shown> shown;
};

// A file dialog that records the settings of every showing and returns
// scripted paths ("" is a cancel). Showing it past the end of the script
// fails the test and throws, so that code that would ask forever stops.
// onShow, when set, runs as each dialog appears.
class FakeFileDialog final : public FileDialogService {
 public:
  struct Shown {
    FileDialogSettings settings;
    bool save = false;
  };

  std::string ShowOpen(const FileDialogSettings& settings) override {
    return Next(settings, false);
  }
  std::string ShowSave(const FileDialogSettings& settings) override { return Next(settings, true); }

  std::deque<std::string> answers;
  std::function<void(const Shown&)> onShow;
  std::vector<Shown> shown;

 private:
  std::string Next(const FileDialogSettings& settings, bool save) {
    shown.push_back({settings, save});
    if (onShow) onShow(shown.back());
    if (answers.empty()) {
      ADD_FAILURE() << "the file dialog was shown more often than scripted";
      throw std::runtime_error("file dialog script used up");
    }
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// An in-memory settings store that records every save.
class FakeSettingsStore final : public SettingsStore {
 public:
  struct Saved {
    std::string application;
    std::string section;
    std::string key;
    std::string value;
  };

  std::string Read(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find({application, section, key});
    return found == values.end() ? defaultValue : found->second;
  }

  void Save(const std::string& application, const std::string& section, const std::string& key,
            const std::string& value) override {
    saves.push_back({application, section, key, value});
    values[{application, section, key}] = value;
  }

  // Puts a value in place without counting it as a save.
  void Preset(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) {
    values[{application, section, key}] = value;
  }

  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<Saved> saves;
};

}  // namespace pitboard::testing
