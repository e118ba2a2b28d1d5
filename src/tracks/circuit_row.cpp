/*
 * Copies the file path out of each circuit row, keeping row order and duplicates.
 */
#include "tracks/circuit_row.h"

namespace pitboard {

std::vector<std::string> PathsOf(const std::vector<CircuitRow>& rows) {
  std::vector<std::string> paths;
  paths.reserve(rows.size());
  for (const CircuitRow& row : rows) paths.push_back(row.path);
  return paths;
}

}  // namespace pitboard
