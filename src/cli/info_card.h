#pragma once

#include <string>

#include "cli/terminal.h"
#include "tracks/circuit_facts.h"

namespace pitboard::cli {

// Adds to terminal (Terminal::Add) the lines that info shows after the eight labels: the "#GP2INFO"
// pairs that the labels do not show (LengthMeters, LapRecord, Slot, Tyre, Split1, ...), in the
// file's order, then, where the track data was read, the lap length worked out from it ("Length:
// 5,057 m") and what GP2 would make of a track file it would refuse. Nothing for a file that holds
// no other pairs and no track read. Each is put together in line, which is left as the last one.
void AddCardLines(const CircuitFacts& facts, Terminal& terminal, Line& line);

}  // namespace pitboard::cli
