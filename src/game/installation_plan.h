#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/installation_limits.h"
#include "game/installer.h"
#include "game/patch_layout.h"

namespace pitboard {

// What a slot's track file gets: the file it is copied from when the
// installation writes, and what the plan read of it to name the slot.
struct CircuitCopy {
  std::string from;
  std::uint64_t length = 0;
  std::string head;  // its first bytes, at most kTrackHeaderSize

  bool operator==(const CircuitCopy&) const = default;
};

// Everything an installation will write, worked out and checked before any
// file changes, together with what those places hold now.
struct InstallationPlan {
  InstallResult result;  // a refusal when result.status is not ok
  std::string exePath;
  PatchOffsets offsets;
  std::string lapTable;    // kLapTableSize bytes
  std::string nameRegion;  // kNameTableSize bytes

  struct TrackFile {
    std::string path;                 // F1CT(k)
    std::optional<CircuitCopy> copy;  // what it gets; nothing: left alone
    bool existed = false;             // a file is there now
  };
  std::array<TrackFile, kSlotCount> trackFiles;
  std::string lapTableBefore;
  std::string nameRegionBefore;
};

// Completes newSet with the installed circuits, reads the start and the
// length of every present source (each is copied from there when the
// installation writes, and must then still begin and end so; sources on
// read-only media install and nothing is left beside them), follows the
// installation's second pass to decide what each slot gets, and checks
// gp2.exe, every lap count and the size of the name region. Reads files
// only, and never more than the start of one.
InstallationPlan MakeInstallationPlan(const std::vector<std::string>& newSet,
                                      const GameFolder& game, const Language& language,
                                      TrackInfo& current, const FileSystem& files);

}  // namespace pitboard
