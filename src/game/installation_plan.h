#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/installer.h"
#include "game/patch_layout.h"

namespace pitboard {

// Circuit files are tens of kilobytes; anything far larger is no circuit
// and is not taken into memory.
inline constexpr std::uint64_t kMaxCircuitFileBytes = 16u << 20;

// Everything an installation will write, worked out and checked before any
// file changes, together with what those places hold now.
struct InstallationPlan {
  InstallResult result;  // a refusal when result.status is not ok
  std::string exePath;
  PatchOffsets offsets;
  std::string lapTable;    // kLapTableSize bytes
  std::string nameRegion;  // kNameTableSize bytes

  struct TrackFile {
    std::string path;                   // F1CT(k)
    std::optional<std::string> bytes;   // what it gets; nothing: left alone
    std::optional<std::string> before;  // what it holds now; nothing: no file
  };
  std::array<TrackFile, kSlotCount> trackFiles;
  std::string lapTableBefore;
  std::string nameRegionBefore;
};

// Completes newSet with the installed circuits, reads every present source
// into memory as its working copy (so sources on read-only media install and
// nothing is left beside them), follows the installation's second pass to
// decide what each slot gets, and checks gp2.exe, every lap count and the
// size of the name region. Reads files only.
InstallationPlan MakeInstallationPlan(const std::vector<std::string>& newSet,
                                      const GameFolder& game, const Language& language,
                                      TrackInfo& current, const FileSystem& files);

}  // namespace pitboard
