// The tool's argument parser over any command line: it either refuses with
// a usage error or gives known options only, flags without a value and the
// positional arguments in their order; and the line written back in its
// plainest form ("--name=value" options, then "--" and the positionals)
// parses to the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_error.h"
#include "scratch_file.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// The tool's option of that name, or nothing.
const cli::KnownOption* Known(std::string_view name) {
  for (const cli::KnownOption& option : cli::kKnownOptions)
    if (option.name == name) return &option;
  return nullptr;
}

// The input's pieces between zero bytes, one argument each.
std::vector<std::string> ArgumentsOf(std::string_view bytes) {
  std::vector<std::string> args;
  if (bytes.empty()) return args;
  for (;;) {
    const std::size_t end = bytes.find('\0');
    args.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) return args;
    bytes.remove_prefix(end + 1);
  }
}

// Parses args; nothing when they are refused, which must be a usage error.
std::optional<cli::Arguments> Parse(const std::vector<std::string>& args) {
  try {
    return cli::ParseArguments(args);
  } catch (const cli::CommandError& error) {
    Check(error.exitCode() == cli::kExitUsage, "a refusal that is no usage error");
    return std::nullopt;
  }
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  std::size_t k = 0;
  for (const std::string& arg : whole)
    if (k < part.size() && part[k] == arg) ++k;
  return k == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args =
      ArgumentsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<cli::Arguments> parsed = Parse(args);
  if (!parsed) return 0;

  Check(IsSubsequence(parsed->positionals, args), "positionals out of their order");
  std::size_t taken = parsed->positionals.size();
  std::vector<std::string> plain;
  for (const auto& [name, value] : parsed->options) {
    const cli::KnownOption* known = Known(name);
    Check(known != nullptr, "an unknown option was taken");
    const bool takesValue = known->takesValue;
    Check(takesValue || value.empty(), "a flag holds a value");
    Check(parsed->Has(name) && parsed->Value(name) == value, "an option is not found again");
    plain.push_back(takesValue ? name + "=" + value : name);
    ++taken;
  }
  // Every argument is a positional, an option, an option's value or "--".
  Check(taken <= args.size(), "more was parsed than given");

  plain.emplace_back("--");
  plain.insert(plain.end(), parsed->positionals.begin(), parsed->positionals.end());
  const std::optional<cli::Arguments> again = Parse(plain);
  Check(again && again->positionals == parsed->positionals && again->options == parsed->options,
        "the plain form of a command line parses otherwise");
  return 0;
}
