// pitboard-window-check: starts a pitboard.exe and checks its window from
// outside, as a player meets it: the window comes on screen, its caption
// and the rows of List1 are read from the controls, and a click of its Exit
// button ends the program. A check of the program as it is shipped, run on
// the unpacked zip by scripts/package-check; the window's behaviour is the
// scenarios' part.
//
// Usage: pitboard-window-check PROGRAM
//   Starts PROGRAM in its own folder, as a double-click on it does. Prints
//   the caption, then List1's rows, each on a line of its own in UTF-8.
//   Exit status 0 when the window showed and the program ended by its Exit
//   button with status 0, 1 otherwise (a line on standard error says what
//   failed), 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "winui/control_ids.h"
#include "winui/main_window.h"
#include "winui/wide_text.h"

namespace {

// How long the program may take to show its window, and to end once told.
constexpr DWORD kShowMs = 60000;
constexpr DWORD kEndMs = 30000;
constexpr DWORD kPollMs = 100;

int Fail(const char* what) {
  std::fprintf(stderr, "pitboard-window-check: %s\n", what);
  return 1;
}

struct Search {
  DWORD process;
  HWND found;
};

// The shown main window of the started process.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (process == search.process &&
      std::wstring(name) == pitboard::winui::MainWindow::kWindowClass && IsWindowVisible(window)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring CaptionOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A list box's rows, read across the processes as the system carries the
// list box's own messages; false when a row cannot be read.
bool RowsOf(HWND list, std::vector<std::wstring>& rows) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (count == LB_ERR) return false;
  for (WPARAM row = 0; row < static_cast<WPARAM>(count); ++row) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, row, 0);
    if (length == LB_ERR) return false;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR) return false;
    text.resize(static_cast<std::size_t>(copied));
    rows.push_back(text);
  }
  return true;
}

int Check(const PROCESS_INFORMATION& started) {
  Search search{started.dwProcessId, nullptr};
  for (DWORD waited = 0; search.found == nullptr; waited += kPollMs) {
    if (WaitForSingleObject(started.hProcess, kPollMs) == WAIT_OBJECT_0)
      return Fail("the program ended before it showed its window");
    if (waited >= kShowMs) return Fail("the program showed no window in time");
    EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&search));
  }
  const HWND window = search.found;
  std::vector<std::wstring> rows;
  const HWND installed = GetDlgItem(window, IDC_LIST1);
  if (installed == nullptr || !RowsOf(installed, rows)) return Fail("List1 cannot be read");
  std::printf("%s\n", pitboard::winui::Utf8OfWide(CaptionOf(window)).c_str());
  for (const std::wstring& row : rows)
    std::printf("%s\n", pitboard::winui::Utf8OfWide(row).c_str());
  std::fflush(stdout);

  const HWND exit = GetDlgItem(window, IDC_COMMAND2);
  DWORD_PTR result = 0;
  if (exit == nullptr ||
      !SendMessageTimeoutW(exit, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kEndMs, &result))
    return Fail("the Exit button cannot be clicked");
  if (WaitForSingleObject(started.hProcess, kEndMs) != WAIT_OBJECT_0)
    return Fail("the program did not end after its Exit button");
  DWORD status = 1;
  GetExitCodeProcess(started.hProcess, &status);
  if (status != 0) return Fail("the program ended with a status other than 0");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pitboard-window-check PROGRAM\n");
    return 2;
  }
  const std::wstring program = argv[1];
  std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started))
    return Fail("the program cannot be started");
  CloseHandle(started.hThread);
  const int status = Check(started);
  // A program that did not end is ended here, so that nothing is left running.
  if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0)
    TerminateProcess(started.hProcess, 1);
  CloseHandle(started.hProcess);
  return status;
}
