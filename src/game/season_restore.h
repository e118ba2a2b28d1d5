#pragma once

#include <string>

#include "game/installer.h"
#include "game/rollback_journal.h"

namespace pitboard {

// Puts a kept season back into game: the original one, or the one before
// the last installation. It is an installation itself, with the lock, the
// journal and the recovery before it, and it keeps the state it replaces as
// the one to undo (so undoing twice comes back). On success the result
// lists the installed set as ReadActualSet does, going on from current;
// its slots are not filled.
InstallResult RestoreSeason(KeptSeason season, const GameFolder& game, const Language& language,
                            TrackInfo& current, FileSystem& files);

}  // namespace pitboard
