#pragma once

#include <stdexcept>
#include <string>

#include "cli/cli.h"

namespace pitboard::cli {

// Ends a command with its exit status and a message for standard error.
class CommandError : public std::runtime_error {
 public:
  CommandError(int exitCode, const std::string& message)
      : std::runtime_error(message), exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

// Something was refused or failed; message names the file and the reason.
[[noreturn]] inline void Refuse(const std::string& message) {
  throw CommandError(kExitFailure, message);
}

// The command line is wrong; a usage hint follows the message.
[[noreturn]] inline void UsageError(const std::string& message) {
  throw CommandError(kExitUsage, message);
}

}  // namespace pitboard::cli
