// The window's scenarios (tests/scenarios) played on the Win32 window.
//
// Usage: main_window_scenarios_win32_test [GTEST_OPTION...] [--program-folder=FOLDER]
//   FOLDER: a program's folder, such as the unpacked zip's, whose
//   language.dic every scenario's window then reads beside itself.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "scenarios/scenario_runner.h"
#include "win32_window_driver.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The controls of pitboard.exe, as its WinMain makes them.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  constexpr std::string_view kProgramFolder = "--program-folder=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option.starts_with(kProgramFolder)) {
      pitboard::scenarios::UseProgramFiles(std::string(option.substr(kProgramFolder.size())));
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  pitboard::scenarios::UseWindowDriver(
      [] { return std::make_unique<pitboard::winuitest::Win32WindowDriver>(); });
  return RUN_ALL_TESTS();
}
