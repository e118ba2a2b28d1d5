#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard::cli {

// Option names as typed on the command line.
inline constexpr std::string_view kOptEdition = "--edition";
inline constexpr std::string_view kOptGame = "--game";
inline constexpr std::string_view kOptDic = "--dic";
inline constexpr std::string_view kOptList = "--list";
inline constexpr std::string_view kOptDryRun = "--dry-run";
inline constexpr std::string_view kOptCheck = "--check";
inline constexpr std::string_view kOptTrack = "--track";
inline constexpr std::string_view kOptOutput = "--output";  // also -o
inline constexpr std::string_view kOptIn = "--in";
inline constexpr std::string_view kOptJson = "--json";
inline constexpr std::string_view kOptHelp = "--help";
inline constexpr std::string_view kOptVersion = "--version";

// The options the tool knows, and whether each takes a value.
struct KnownOption {
  std::string_view name;
  bool takesValue;
};
inline constexpr KnownOption kKnownOptions[] = {
    {kOptEdition, true}, {kOptGame, true},   {kOptDic, true},      {kOptList, true},
    {kOptDryRun, false}, {kOptHelp, false},  {kOptVersion, false}, {kOptCheck, false},
    {kOptOutput, true},  {kOptTrack, false}, {kOptIn, true},       {kOptJson, false},
};

// A parsed command line: the positional arguments in order (the command
// first) and the options wherever they stood.
struct Arguments {
  std::vector<std::string> positionals;
  std::map<std::string, std::string, std::less<>> options;  // flags hold ""

  bool Has(std::string_view option) const { return options.find(option) != options.end(); }
  // The option's value; empty when it was not given.
  std::string Value(std::string_view option) const;
};

// Parses args. Options may come before or after positional arguments, as
// "--name VALUE" or "--name=VALUE"; "--" ends the options, so that a file
// whose name begins with "-" can be named. Throws a usage error for an
// unknown option, a missing value or an option given twice. The texts are
// moved, not copied: a command line may name thousands of files.
Arguments ParseArguments(std::vector<std::string> args);

}  // namespace pitboard::cli
