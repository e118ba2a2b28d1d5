#pragma once

#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {

// Questions that rows of several parts of the table expect.

// The installation refused because the game's medium went away.
Question InstallRefused();

// The dialogs of the "&File" menu, opening in the program's folder.
Question SaveTrackListDialog();
Question OpenTrackListDialog();

}  // namespace pitboard::scenarios
