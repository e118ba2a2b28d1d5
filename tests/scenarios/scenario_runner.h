#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scenarios/window_driver.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {

// Makes a new window shell's driver, its window not yet open.
using WindowDriverFactory = std::function<std::unique_ptr<WindowDriver>()>;

// Plays one row of the table against a shell and checks what it shows,
// with GoogleTest: the world is laid out, the window opened over it with the
// scenario's command line, the gestures played, and then every expectation
// of the row checked. Besides, for every row: each question of the start-up
// comes while the window is not yet on screen and every later one while it
// is; the window opens titled "Pitboard v1.01.00"; every scripted answer is
// asked for; the window is on screen at the end unless the program ended.
void PlayScenario(const WindowScenario& scenario, const WindowDriverFactory& makeDriver);

// A program's folder for every scenario's program folder to take its
// language.dic from, as the window finds it beside itself: the folder of an
// unpacked or installed program, checked with the dictionary it ships.
// Without one the dictionary is empty, the built-in rules only.
void UseProgramFiles(std::string folder);

// The shell whose driver the table's tests (Table/WindowScenarioTest.Plays/*) use;
// each shell's test program calls it in its main before RUN_ALL_TESTS.
void UseWindowDriver(WindowDriverFactory makeDriver);

}  // namespace pitboard::scenarios
