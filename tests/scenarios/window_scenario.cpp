/*
 * Builds the scenario table and the texts that present its rows. WindowScenarios joins the rows of
 * the part functions into one table, Steps flattens groups of gestures into the single list a row
 * holds, and TestNameOf turns a row's name into an identifier. The two printing functions give
 * readable text when a value is streamed.
 */
#include "scenarios/window_scenario.h"

#include <cctype>

namespace pitboard::scenarios {

std::vector<Gesture> Steps(std::initializer_list<std::vector<Gesture>> groups) {
  std::vector<Gesture> all;
  for (const std::vector<Gesture>& group : groups)
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

std::ostream& operator<<(std::ostream& out, const Question& question) {
  switch (question.kind) {
    case Question::Kind::kMessage:
      return out << "message \"" << question.title << "\" (" << question.style << "): \""
                 << question.text << "\"";
    case Question::Kind::kOpenDialog:
    case Question::Kind::kSaveDialog:
      return out << (question.kind == Question::Kind::kOpenDialog ? "open" : "save") << " dialog \""
                 << question.title << "\" filter \"" << question.text << "\" flags "
                 << question.style << " in \"" << question.folder << "\" file name \""
                 << question.fileName << "\"";
  }
  return out;
}

std::string TestNameOf(const WindowScenario& scenario) {
  const std::string& text = scenario.name;
  const auto letter = [&text](std::size_t i) {
    return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
  };
  std::string name;
  // "press - now" becomes "press_minus_now": the "-" has no letter on either side. In "re-open" it
  // has both, so it is dropped and "reopen" remains.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (letter(i)) {
      name += text[i];
    } else if (text[i] == '+') {
      name += "plus";
    } else if (text[i] == '-' && !(i > 0 && letter(i - 1) && letter(i + 1))) {
      name += "minus";  // the key, not the hyphen of a word
    } else if (text[i] == ' ' && !name.empty() && name.back() != '_') {
      // A run of spaces gives one underscore, and leading spaces give none.
      name += '_';
    }
  }
  return name;
}

void PrintTo(const WindowScenario& scenario, std::ostream* out) { *out << scenario.name; }

const std::vector<WindowScenario>& WindowScenarios() {
  // Built at the first call and kept until the program ends, so references to its rows stay valid.
  static const std::vector<WindowScenario> all = [] {
    std::vector<WindowScenario> table;
    for (auto part : {StartUpScenarios, CommandLineScenarios, ClickScenarios, EditingScenarios,
                      TrackListScenarios, GameScenarios, LeavingScenarios, FindScenarios}) {
      std::vector<WindowScenario> rows = part();
      table.insert(table.end(), rows.begin(), rows.end());
    }
    return table;
  }();
  return all;
}

}  // namespace pitboard::scenarios
