#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// Makes a demo game in dir (a new or empty folder) for trying Pitboard
// without GP2: a gp2.exe of the English edition's size, the 16 game circuit
// files and a trackset folder of invented custom circuits.
Status MakeDemoGame(const std::string& dir, FileSystem& files);

}  // namespace pitboard
