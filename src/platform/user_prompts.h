#pragma once

#include <string>

namespace pitboard {

// Message box styles, as numbers the way the system knows them.
enum MessageStyle : int {
  kMessageOk = 0,
  kMessageYesNoQuestion = 36,
  kMessageExclamation = 48,
  kMessageInformation = 64,
};
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerOk = 1;
inline constexpr const char* kApplicationTitle = "Pitboard";

// A modal message box; returns the answer (kAnswerYes for Yes).
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int Show(const std::string& text, int style, const std::string& title) = 0;
};

// Settings of the open and save dialog.
struct FileDialogSettings {
  int flags = 0;       // 2 asks before overwriting, 4 hides the read-only box
  std::string title;   // empty: the dialog's default title
  std::string filter;  // "Text|pattern;pattern|Text|pattern"
  std::string initialFolder;
  std::string fileName;
};

// The open and save dialog; each returns the chosen full path, or an empty
// text when the player cancelled.
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual std::string ShowOpen(const FileDialogSettings& settings) = 0;
  virtual std::string ShowSave(const FileDialogSettings& settings) = 0;
};

// The per-user settings store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Read(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& defaultValue) = 0;
  virtual void Save(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) = 0;
};

}  // namespace pitboard
