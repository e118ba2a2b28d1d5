#pragma once

#include <string>

namespace pitboard::testing {

// The path of a fixture file of tests/data, which tests read as it is
// committed, so that a misreading that the tests' builders share with the
// code shows. PITBOARD_SOURCE_DIR is given to every test program.
inline std::string TestDataPath(const std::string& name) {
  return std::string(PITBOARD_SOURCE_DIR) + "/tests/data/" + name;
}

}  // namespace pitboard::testing
