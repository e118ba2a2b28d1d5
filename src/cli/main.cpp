#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  pitboard::platform::PrepareConsoleOutput();
  std::vector<std::string> args(argv + 1, argv + argc);
  // The argument texts are moved on from here, never copied again.
  return pitboard::cli::RunCli(std::move(args), std::cout, std::cerr);
}
