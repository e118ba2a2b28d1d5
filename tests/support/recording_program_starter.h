#pragma once

#include <string>
#include <vector>

#include "platform/program_starter.h"

namespace pitboard::testing {

// Records the command of every start instead of starting anything; fails
// every start when told to.
class RecordingProgramStarter final : public ProgramStarter {
 public:
  Status Start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return failStarts ? Status::Failure("cannot start") : Status::Ok();
  }

  bool failStarts = false;
  std::vector<std::vector<std::string>> started;
};

}  // namespace pitboard::testing
