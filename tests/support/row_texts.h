#pragma once

#include <string>
#include <vector>

#include "tracks/circuit_row.h"

namespace pitboard::testing {

// The texts of rows, in their order, for comparing a listing with the
// texts a player sees.
inline std::vector<std::string> TextsOf(const std::vector<CircuitRow>& rows) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const CircuitRow& row : rows) texts.push_back(row.text);
  return texts;
}

}  // namespace pitboard::testing
