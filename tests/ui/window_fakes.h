#pragma once

#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/user_prompts.h"
#include "app/window_services.h"

namespace pitboard::uitest {

// What the window asked, in order: "message: <text>" or "dialog: <title>",
// so that a test reads the sequence of its questions.
using Questions = QStringList;

// Message boxes that record what they were shown and give scripted answers,
// then defaultAnswer. onShow runs as each message appears, for tests of what
// holds at that moment.
class FakeMessages final : public MessageBoxService {
 public:
  struct Shown {
    std::string text;
    MessageStyle style;
    std::string title;
  };

  explicit FakeMessages(Questions& questions) : questions_(questions) {}

  Answer Show(const std::string& text, MessageStyle style, const std::string& title) override {
    shown.push_back({text, style, title});
    questions_ << QString::fromStdString("message: " + text);
    if (onShow) onShow(shown.back());
    if (answers.empty()) return defaultAnswer;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<Shown> shown;
  std::deque<Answer> answers;
  Answer defaultAnswer = Answer::kOk;
  std::function<void(const Shown&)> onShow;

 private:
  Questions& questions_;
};

// Open dialogs that return scripted paths ("" cancels). Asked past its
// script, the test program stops: a window that would ask forever fails.
class FakeDialogs final : public FileDialogService {
 public:
  explicit FakeDialogs(Questions& questions) : questions_(questions) {}

  std::string ShowOpen(const FileDialogSettings& settings) override { return Next(settings); }
  std::string ShowSave(const FileDialogSettings& settings) override { return Next(settings); }

  std::vector<FileDialogSettings> shown;
  std::deque<std::string> answers;

 private:
  std::string Next(const FileDialogSettings& settings) {
    shown.push_back(settings);
    questions_ << QString::fromStdString("dialog: " + settings.title);
    if (answers.empty()) qFatal("the file dialog was shown more often than scripted");
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }

  Questions& questions_;
};

// An in-memory settings store that records every save.
class FakeSettings final : public SettingsStore {
 public:
  std::string Read(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find({application, section, key});
    return found == values.end() ? defaultValue : found->second;
  }
  void Save(const std::string& application, const std::string& section, const std::string& key,
            const std::string& value) override {
    saves.push_back(value);
    values[{application, section, key}] = value;
  }

  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<std::string> saves;
};

class FakeBusyPointer final : public BusyPointer {
 public:
  void SetBusy(bool value) override { calls.push_back(value); }
  std::vector<bool> calls;
};

}  // namespace pitboard::uitest
