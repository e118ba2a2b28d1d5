#pragma once

#include <string>

namespace pitboard {

// Message box styles, with the numbers the system gives them.
enum class MessageStyle : int {
  kOk = 0,              // OK button, no icon
  kYesNoQuestion = 36,  // Yes and No buttons, question icon
  kExclamation = 48,    // OK button, exclamation icon
  kInformation = 64,    // OK button, information icon
};

// The answers of a message box, with the system's numbers.
enum class Answer : int {
  kOk = 1,
  kYes = 6,
  kNo = 7,
};

// Flags of the open and save dialog, with the system's numbers; they
// combine with |.
enum class DialogFlags : int {
  kNone = 0,
  kOverwritePrompt = 2,  // ask before replacing an existing file
  kHideReadOnly = 4,     // no read-only check box
};

constexpr DialogFlags operator|(DialogFlags a, DialogFlags b) {
  return static_cast<DialogFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(DialogFlags flags, DialogFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

inline constexpr const char* kApplicationTitle = "Pitboard";

// A modal message box; returns the player's answer.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual Answer Show(const std::string& text, MessageStyle style, const std::string& title) = 0;
};

// Settings of the open and save dialog.
struct FileDialogSettings {
  DialogFlags flags = DialogFlags::kNone;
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
