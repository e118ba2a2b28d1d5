#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "game/game_folder.h"
#include "platform/paths.h"
#include "support/folder_snapshot.h"
#include "support/season_rows.h"
#include "support/temp_folder.h"

namespace pitboard::testing {

// What one run of the tool gave.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CliRun run;
  run.status = cli::RunCli(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline CliRun RunTool(const std::vector<std::string>& args, FileSystem& files) {
  std::ostringstream out, err;
  CliRun run;
  run.status = cli::RunCli(args, out, err, files);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The lines of a text, each without its line end.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A refusal or failure: status 1 and exactly one line on standard error.
inline void ExpectOneLineFailure(const CliRun& run, const std::string& mentioned) {
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find(mentioned), std::string::npos) << run.err;
}

// A demo game made by the tool itself, and an empty dictionary, so that no
// shipped dictionary entry changes the names.
class DemoGameCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const CliRun made = RunTool({"demo", game_});
    ASSERT_EQ(made.status, 0) << made.err;
    temp_.Write("empty.dic", "");
  }

  std::string Trackset(const std::string& file) const {
    return platform::JoinPath(platform::JoinPath(platform::JoinPath(game_, "circuits"), "trackset"),
                              file);
  }

  // The installed track file of slot 1 to 16.
  std::string TrackFile(int slot) const { return F1CT(game_, slot); }

  TempFolder temp_;
  std::string game_ = temp_.Join("gp2");
  std::string dic_ = temp_.Join("empty.dic");
};

}  // namespace pitboard::testing
