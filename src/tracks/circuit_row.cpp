#include "tracks/circuit_row.h"

namespace pitboard {

std::vector<std::string> PathsOf(const std::vector<CircuitRow>& rows) {
  std::vector<std::string> paths;
  paths.reserve(rows.size());
  for (const CircuitRow& row : rows) paths.push_back(row.path);
  return paths;
}

std::vector<std::string> TextsOf(const std::vector<CircuitRow>& rows) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const CircuitRow& row : rows) texts.push_back(row.text);
  return texts;
}

}  // namespace pitboard
