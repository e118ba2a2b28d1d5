#pragma once

#include <string>

#include "app/user_prompts.h"
#include "platform/file_system.h"
#include "platform/installed_layout.h"
#include "platform/program_starter.h"

namespace pitboard {

// The mouse pointer's shape while a long operation runs.
class BusyPointer {
 public:
  virtual ~BusyPointer() = default;
  virtual void SetBusy(bool busy) = 0;
};

// Everything the main window lends to its model: the files, the settings
// store, the message boxes and dialogs, starting programs, the pointer, the
// program's folder (where language.dic lies), the user's data folder
// (where the desktop learns the file types, on systems without a registry
// editor), the folders of the installed package (its language.dic, and
// the types it registered) and the cache of the searches; none by default. Tests pass fakes and
// temporary folders.
struct WindowServices {
  FileSystem& files;
  SettingsStore& settings;
  MessageBoxService& messages;
  FileDialogService& dialogs;
  ProgramStarter& starter;
  BusyPointer& busy;
  std::string programFolder;
  std::string userDataFolder;
  platform::InstalledLayout installed = {};
  // The cache file of the find window's searches (catalog/circuit_cache.h);
  // empty for none.
  std::string circuitCache = {};
};

}  // namespace pitboard
