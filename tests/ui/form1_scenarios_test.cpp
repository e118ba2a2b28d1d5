// The window's scenarios (tests/scenarios) played on the Qt window.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "qt_window_driver.h"
#include "scenarios/scenario_runner.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  pitboard::scenarios::UseWindowDriver(
      [] { return std::make_unique<pitboard::uitest::QtWindowDriver>(); });
  return RUN_ALL_TESTS();
}
