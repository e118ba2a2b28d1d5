// The window's scenarios (tests/scenarios) played on the Win32 window.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <memory>

#include "scenarios/scenario_runner.h"
#include "win32_window_driver.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The controls of pitboard.exe, as its WinMain makes them.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  pitboard::scenarios::UseWindowDriver(
      [] { return std::make_unique<pitboard::winuitest::Win32WindowDriver>(); });
  return RUN_ALL_TESTS();
}
