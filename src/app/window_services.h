#pragma once

#include <string>

#include "app/user_prompts.h"
#include "platform/file_system.h"
#include "platform/program_starter.h"

namespace pitboard {

// The mouse pointer's shape while a long operation runs.
class BusyPointer {
 public:
  virtual ~BusyPointer() = default;
  virtual void SetBusy(bool busy) = 0;
};

// Everything the main window lends to its model: the files, the settings
// store, the message boxes and dialogs, starting programs, the pointer and
// the program's folder (where language.dic lies). Tests pass fakes.
struct WindowServices {
  FileSystem& files;
  SettingsStore& settings;
  MessageBoxService& messages;
  FileDialogService& dialogs;
  ProgramStarter& starter;
  BusyPointer& busy;
  std::string programFolder;
};

}  // namespace pitboard
