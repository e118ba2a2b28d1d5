#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_folder.h"
#include "game/installed_set.h"
#include "platform/file_system.h"
#include "platform/status.h"
#include "tracks/dictionary.h"
#include "tracks/track_info.h"

namespace pitboard {

// What one slot of an installation writes into the game.
struct InstalledSlot {
  std::string source;     // the path the slot's circuit comes from
  bool missing = false;   // no file at source: track file left alone
  std::string name;       // as written into gp2.exe, at most 22 characters
  std::string country;    // as written into gp2.exe, at most 22 characters
  std::uint8_t laps = 0;  // the slot's byte of the lap table
};

struct InstallResult {
  // Not ok when the installation was refused (nothing changed) or failed
  // (everything put back as it was); the text names the reason and the file.
  Status status;
  // What was written, or for a plan what would be.
  std::array<InstalledSlot, kSlotCount> slots;
  // The edition whose layout was (or would be) written.
  Edition edition = Edition::English;
  // After an installation that succeeded: the rows of the installed set as
  // ReadActualSet lists them, going on from the TrackInfo that the
  // installation left, in the edition it wrote; the track files it wrote are
  // read from what it wrote (and read back), the others from disk. The last
  // row's info is what the current TrackInfo holds after that listing.
  // Empty otherwise.
  std::vector<CircuitRow> installed;
  // The signal of a request to end the program that came while it ran, or
  // 0. With a status that is not ok it stopped the installation (what was
  // begun put back first, or the message says what was not); with an ok
  // status it came once the new season was complete, too late to stop it.
  int interruption = 0;
  // What the recovery of an earlier, interrupted installation did before
  // this one began, in one line; empty when there was none.
  std::string recovery;
};

// Checks an installation of newSet (0 to 16 paths in slot order; the slots
// after them keep their installed circuits) into game and works out what it
// would write. Changes no file. current receives each circuit's reading as
// the installation would make it.
InstallResult PlanInstallation(const std::vector<std::string>& newSet, const GameFolder& game,
                               const Language& language, TrackInfo& current,
                               const FileSystem& files);

// Installs newSet into game: copies each slot's circuit over its track file
// and writes the lap table and the name region of gp2.exe. All or nothing:
// nothing changes until every check passes, and a failure once writing has
// begun puts every track file and gp2.exe back as they were. It holds the
// game folder's lock from the plan to the end (another installation into
// the folder is refused), first puts back an interrupted installation,
// and writes under a rollback journal on the disk (see WriteUnderJournal),
// so that a crash at any moment leaves a folder that the next recovery puts
// back, and a full disk fails before anything changes. A request to end the
// program, held from before the lock until it is let go, puts everything
// back first unless the new season is complete (see interruption).
InstallResult InstallSet(const std::vector<std::string>& newSet, const GameFolder& game,
                         const Language& language, TrackInfo& current, FileSystem& files);

}  // namespace pitboard
