// pitboard.exe: the main window in plain Win32, over the same model as the
// Qt window, with the system's message boxes, dialogs, pointer and
// registry.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <memory>

#include "catalog/circuit_cache.h"
#include "platform/command_line_tail.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/program_starter.h"
#include "winui/busy_pointer.h"
#include "winui/file_dialog.h"
#include "winui/main_window.h"
#include "winui/main_window_frame.h"
#include "winui/message_box.h"
#include "winui/registry_settings_store.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  using namespace pitboard;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // A drive that cannot be read (a removable one with no medium) shows no
  // folders and no files, rather than the system's question about it.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const std::string commandLine = platform::CommandLineTail(0, nullptr);

  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  const std::unique_ptr<ProgramStarter> starter = platform::MakeProgramStarter();
  winui::RegistrySettingsStore settings;
  winui::Win32MessageBox messages;
  winui::Win32FileDialog dialogs;
  winui::Win32BusyPointer busy;
  // Left for the system to take down with the process, at once: destroying
  // the window's controls one by one costs, under Wine, half as long as
  // drawing them.
  winui::MainWindow& window = *new winui::MainWindow(
      {*files, settings, messages, dialogs, *starter, busy, platform::ProgramFolder(),
       platform::UserDataFolder(), platform::InstalledLayout{}, CircuitCachePath()},
      platform::DriveRoots());
  messages.SetOwner(window.Handle());
  dialogs.SetOwner(window.Handle());

  window.Load(commandLine);
  ShowWindow(window.Handle(), show);
  // Until the exit flow ends the program, which posts the quit message:
  // the keys that move between the controls and press their buttons, and
  // every other message.
  const bool quitAfterFirstPaint = winui::QuitAfterFirstPaintAsked();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    const bool lastPaint =
        quitAfterFirstPaint && message.message == WM_PAINT && message.hwnd == window.Handle();
    if (!winui::MainWindow::TakesKeys(window.Handle(), message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (lastPaint) {
      // The controls, which are painted after the window, are painted now.
      RedrawWindow(window.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      break;
    }
  }
  return 0;
}
