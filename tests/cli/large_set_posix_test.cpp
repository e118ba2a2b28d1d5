// Sixteen large circuits, each well under the limit of a circuit: they
// install, and the installation is undone and restored, and the next one
// goes ahead, each run of the tool within a few MiB of memory above the
// largest single file, as for sixteen small circuits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/circuit_files.h"

namespace pitboard::testing {
namespace {

constexpr std::uint64_t kMiB = 1u << 20;

// Under the address checker every allocation carries shadow memory and red
// zones of its own, which the peak shows; memory is measured without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
#else
constexpr bool kMemoryMeasured = true;
#endif

// The peak memory, in bytes, of a child process that runs body; what the
// child held at its start (this program, shared until it writes) is the
// same for every child.
template <typename Body>
std::uint64_t PeakOfChild(Body body, int& status) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int waited = 0;
  struct rusage usage {};
  EXPECT_EQ(wait4(child, &waited, 0, &usage), child);
  status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// Runs pitboard-cli itself, its output dropped, and gives its peak.
std::uint64_t PeakOfTool(const std::vector<std::string>& args, int& status) {
  return PeakOfChild(
      [&args]() {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string tool = std::string(PITBOARD_BINARY_DIR) + "/pitboard-cli";
        std::vector<char*> argv = {const_cast<char*>(tool.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        return 127;
      },
      status);
}

// A circuit with its header, made up to length bytes, written in pieces.
std::string WriteCircuit(const TempFolder& temp, const std::string& name, std::uint64_t length) {
  TrackInfo info;
  info.Name = name;
  info.Country = "Bigland";
  info.Year = "1998";
  info.Laps = "50";
  const std::string path = temp.Join(name + ".dat");
  std::ofstream out(path, std::ios::binary);
  const std::string start = HeaderCircuitFile(info);
  out << start;
  const std::string filler(kMiB, 'd');
  for (std::uint64_t done = start.size(); done < length;) {
    const std::uint64_t now = std::min<std::uint64_t>(filler.size(), length - done);
    out.write(filler.data(), static_cast<std::streamsize>(now));
    done += now;
  }
  return path;
}

TEST(LargeSetTest, WhatInstallsIsUndoneAndRestoredWithinAFewMiBAboveTheLargestFile) {
  // The instrument measures: a child that takes 64 MiB peaks that much
  // above one that takes nothing.
  int status = 0;
  const std::uint64_t idle = PeakOfChild([] { return 0; }, status);
  const std::uint64_t busy = PeakOfChild(
      [] {
        std::vector<char> taken(64 * kMiB);
        std::memset(taken.data(), 1, taken.size());
        return taken[taken.size() / 2] == 1 ? 0 : 1;
      },
      status);
  ASSERT_GE(busy, idle + 60 * kMiB);

  constexpr std::uint64_t kLarge = 9 * kMiB / 2;  // 4.5 MiB, 72 MiB in all
  struct Run {
    std::string game;
    std::vector<std::string> set;
    std::vector<std::uint64_t> peaks;
  };
  TempFolder temp;
  Run runs[2];  // small circuits, then large ones
  for (int which = 0; which < 2; ++which) {
    Run& run = runs[which];
    run.game = temp.Join(which == 0 ? "small-gp2" : "large-gp2");
    ASSERT_EQ(RunTool({"demo", run.game}).status, 0);
    for (int slot = 1; slot <= 16; ++slot)
      run.set.push_back(WriteCircuit(temp, (which == 0 ? "Small" : "Large") + std::to_string(slot),
                                     which == 0 ? 4096 : kLarge));
    std::vector<std::string> install = {"install", run.game};
    install.insert(install.end(), run.set.begin(), run.set.end());
    for (const std::vector<std::string>& command :
         {install, {"undo", run.game}, {"undo", run.game}, {"restore", run.game}, install}) {
      SCOPED_TRACE(command[0] + " " + run.game);
      run.peaks.push_back(PeakOfTool(command, status));
      ASSERT_EQ(status, 0);
    }
    // Installed last, after undoing the undo and restoring had each put a
    // kept season of all of them back or in place.
    if (which == 1) {
      EXPECT_EQ(std::filesystem::file_size(F1CT(run.game, 16)), kLarge);
    }
  }
  if (!kMemoryMeasured) GTEST_SKIP() << "the address checker's own memory hides the peak";
  for (std::size_t step = 0; step < runs[0].peaks.size(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_LE(runs[1].peaks[step], runs[0].peaks[step] + kLarge + 4 * kMiB)
        << runs[1].peaks[step] / kMiB << " MiB against " << runs[0].peaks[step] / kMiB;
  }
}

}  // namespace
}  // namespace pitboard::testing
