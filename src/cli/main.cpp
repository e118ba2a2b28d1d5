#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  pitboard::platform::PrepareConsoleOutput();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return pitboard::cli::RunCli(args, std::cout, std::cerr);
}
