#include "winui/file_dialog.h"

#include <commdlg.h>

#include "winui/wide_text.h"

namespace pitboard::winui {
namespace {

// Room for the longest path that Windows knows.
constexpr std::size_t kPathRoom = 32768;

using DialogCall = BOOL(WINAPI*)(LPOPENFILENAMEW);

// GetSaveFileNameW or GetOpenFileNameW, from the dialogs' library loaded
// when the first dialog opens: linked to the program, the library and the
// shell's libraries it needs would be loaded, and unloaded, at every start.
// Nothing when the system cannot give it.
DialogCall DialogCallOf(bool save) {
  static const HMODULE library =
      LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library == nullptr) return nullptr;
  const FARPROC call = GetProcAddress(library, save ? "GetSaveFileNameW" : "GetOpenFileNameW");
  // Through the type that stands for any function, which the cast allows.
  return reinterpret_cast<DialogCall>(reinterpret_cast<void (*)()>(call));
}

}  // namespace

std::wstring DialogFilter(const std::string& filter) {
  if (filter.empty()) return {};
  std::wstring parts = WideOfSystemText(filter);
  for (wchar_t& character : parts) {
    if (character == L'|') character = L'\0';
  }
  parts.push_back(L'\0');
  parts.push_back(L'\0');
  return parts;
}

DWORD DialogFlagsOf(DialogFlags flags) {
  DWORD system = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  if (HasFlag(flags, DialogFlags::kOverwritePrompt)) system |= OFN_OVERWRITEPROMPT;
  if (HasFlag(flags, DialogFlags::kHideReadOnly)) system |= OFN_HIDEREADONLY;
  return system;
}

std::string Win32FileDialog::ShowOpen(const FileDialogSettings& settings) {
  return Show(settings, false);
}

std::string Win32FileDialog::ShowSave(const FileDialogSettings& settings) {
  return Show(settings, true);
}

std::string Win32FileDialog::Show(const FileDialogSettings& settings, bool save) {
  std::wstring file = WideOfSystemText(settings.fileName);
  file.resize(kPathRoom, L'\0');
  const std::wstring filter = DialogFilter(settings.filter);
  const std::wstring folder = WideOfSystemText(settings.initialFolder);
  const std::wstring title = WideOfSystemText(settings.title);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_ != nullptr && IsWindowVisible(owner_) ? owner_ : nullptr;
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  // An empty title leaves the system's own, "Open" or "Save As".
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.Flags = DialogFlagsOf(settings.flags);
  // A cancel, and a dialog that failed or could not be shown, choose
  // nothing.
  const DialogCall show = DialogCallOf(save);
  if (show == nullptr || !show(&dialog)) return {};
  file.resize(file.find(L'\0'));
  return SystemTextOfWide(file);
}

}  // namespace pitboard::winui
