#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/game_folder.h"
#include "platform/file_system.h"
#include "tracks/dictionary.h"

namespace pitboard {

// What the check of a set can find about one slot, or about the set.
enum class FindingKind {
  Missing,         // no file at the slot's path
  Unreadable,      // a file that cannot be read
  Refused,         // GP2 would not load it: its checksum or its structure
  NotATrack,       // no GP2 track file at all
  NameCut,         // its name is longer than the game keeps
  CountryCut,      // its country likewise
  DefaultLaps,     // no lap count can be read: the installation uses its own
  LapsTooMany,     // more laps than the lap table's byte holds: the installation refuses
  SameFile,        // the file of an earlier slot again
  BeyondSeason,    // more files than slots: the first 16 make the set
  NameRegionFull,  // the set's names and forms do not fit gp2.exe
};

struct Finding {
  FindingKind kind = FindingKind::Missing;
  std::size_t slot = 0;  // 1 to n; 0 for the set as a whole
  // What the finding says, in UTF-8, with the texts of the file as they
  // are: whoever shows it escapes its control characters, once, as every
  // shown text is escaped. It names no path (the slot tells which file).
  std::string text;
  // GP2 would refuse the file, or the installation would refuse the set.
  bool refusal = false;
};

struct SetCheck {
  std::vector<Finding> findings;  // in slot order, the set's own (slot 0) last

  bool Clean() const { return findings.empty(); }
  bool Refused() const;
};

// The text of a clean set.
inline constexpr const char* kCleanSetText =
    "No findings: GP2 takes every circuit of this set as it is.";

// Checks the set of paths (slot 1 first) as an installation into game
// would take it, with the names in language (whose edition is the game's):
// the slots after the last path keep their installed circuits, which count
// for the name region but are not checked themselves. Each file is read
// once. Any number of paths is checked file by file; the first 16 make the
// set (for the same file twice and the name region), and a BeyondSeason
// finding says so when there are more.
SetCheck CheckSet(const std::vector<std::string>& paths, const GameFolder& game,
                  const Language& language, const FileSystem& files);

// The paths of the installed set of game: its 16 track files in slot order.
std::vector<std::string> InstalledSetPaths(const GameFolder& game);

// The installed set of game: its 16 track files, as CheckSet checks them.
SetCheck CheckInstalledSet(const GameFolder& game, const Language& language,
                           const FileSystem& files);

}  // namespace pitboard
