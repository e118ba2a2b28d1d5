#pragma once

#include <windows.h>

#include <string>

#include "app/user_prompts.h"

namespace pitboard::winui {

// The filter of a dialog, "Text|pattern;pattern|Text|pattern", as the
// system's dialogs take it: each text and pattern ended by a zero, and the
// whole by a second one.
std::wstring DialogFilter(const std::string& filter);

// The OPENFILENAMEW flags of the model's: the overwrite question and the
// hidden read-only box as asked, the Explorer's dialog, and the program's
// current folder left where it was.
DWORD DialogFlagsOf(DialogFlags flags);

// Modal open and save dialogs (GetOpenFileNameW, GetSaveFileNameW) over the
// owner window.
class Win32FileDialog final : public FileDialogService {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  std::string ShowOpen(const FileDialogSettings& settings) override;
  std::string ShowSave(const FileDialogSettings& settings) override;

 private:
  std::string Show(const FileDialogSettings& settings, bool save);

  HWND owner_ = nullptr;
};

}  // namespace pitboard::winui
