// The three ways of leaving run one exit flow: the question only with rows
// in the New Set; No ends at once, Yes installs and then ends, and a refused
// installation keeps the window open with its New Set.
#include <string>
#include <vector>

#include "scenarios/demo_circuits.h"
#include "scenarios/window_questions.h"
#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {
namespace {

// Expected exactly once whenever a circuit is in the New Set on leaving, whichever way was taken.
const Question kExitQuestion =
    Message("Exit", MessageStyle::kYesNoQuestion,
            "The new set was not copied to GP2. Do you want to install it now ?");

}  // namespace

// Builds four scenarios for each of the three ways, twelve in all, from the same gestures and
// expectations, so a way that skipped part of the exit flow would fail its own rows.
std::vector<WindowScenario> LeavingScenarios() {
  struct Way {
    const char* name;
    Command command;
  };
  // The name goes into the scenario's name, which keeps the twelve rows apart in the test output.
  const Way ways[] = {{"the Exit button", Command::kExit},
                      {"the Quitter entry", Command::kQuitter},
                      {"closing the window", Command::kCloseWindow}};
  const std::vector<Circuit> lakeside = {Custom("lakeside.dat")};
  // One circuit is enough to make the New Set non-empty and bring up the question.
  const Gesture compose = DoubleClick(ListBox::kFile1, "lakeside.dat");
  std::vector<WindowScenario> scenarios;
  for (const Way& way : ways) {
    const std::string by = std::string("leaving by ") + way.name;
    const Gesture leave = Choose(way.command);
    // No question is listed, so one asked here fails the row.
    scenarios.push_back({.name = by + " with an empty New Set ends without a question",
                         .gestures = {leave},
                         .expected = {.files = {Unchanged(InstalledFile(1))}, .ended = true}});
    scenarios.push_back(
        {.name = by + " answered No ends without installing",
         .answers = {Answer::kNo},
         .gestures = {compose, leave},
         .expected = {
             .asked = {kExitQuestion}, .files = {Unchanged(InstalledFile(1))}, .ended = true}});
    // The program must have ended and the first installed file must hold lakeside's bytes, which
    // shows that the installation took place before the end.
    scenarios.push_back(
        {.name = by + " answered Yes installs and then ends",
         .answers = {Answer::kYes},
         .gestures = {compose, leave},
         .expected = {.asked = {kExitQuestion},
                      .files = {SameBytes(InstalledFile(1), TracksetFile("lakeside.dat"))},
                      .ended = true}});
    // The medium fails between composing and leaving. Yes then leads to a second question, the
    // refusal, and the order of the two is checked. Since ended is not set, the window must still
    // be on screen, with lakeside in its New Set.
    scenarios.push_back({.name = by + " answered Yes keeps the window and its New Set when the "
                                      "installation is refused",
                         .answers = {Answer::kYes},
                         .gestures = {compose, MediumGone(), leave},
                         .expected = {.asked = {kExitQuestion, InstallRefused()},
                                      .rows = {{ListBox::kList2, TextsOf(lakeside)}},
                                      .files = {Unchanged(InstalledFile(1))}}});
  }
  return scenarios;
}

}  // namespace pitboard::scenarios
