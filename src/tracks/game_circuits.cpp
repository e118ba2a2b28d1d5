/*
 * Finds a circuit by exact file length; results point into constant tables, so callers never free
 * them.
 */
#include "tracks/game_circuits.h"

namespace pitboard {

const GameCircuit* GameCircuitOfLength(std::uint64_t length) {
  for (const GameCircuit& circuit : kSeason)
    if (circuit.length == length) return &circuit;
  return kPaulRicard.length == length ? &kPaulRicard : nullptr;
}

}  // namespace pitboard
