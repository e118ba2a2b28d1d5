// How long filtering the rows of a whole collection takes, as a find window
// filters them at each key the player types: COUNT rows (default 10,000)
// made as a search makes them, then each prefix of a few searches typed
// letter by letter, each filtering every row. Prints the slowest filtering
// and the mean, in milliseconds.
// Usage: filter_rows [COUNT]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/circuit_search.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (count <= 0) return 2;
  static const char* const kNames[] = {"Suzuka",     "N\x81rburgring", "Monza",
                                       "Interlagos", "Jerez",          "C\x93te d'Azur"};
  static const char* const kCountries[] = {"Japan",  "Germany", "Italy",
                                           "Brazil", "Spain",   "France"};
  std::vector<pitboard::FoundCircuit> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    pitboard::TrackInfo info;
    info.Name = std::string(kNames[n % 6]) + " " + std::to_string(n);
    info.Country = kCountries[n % 6];
    info.Author = "Jos\xE9 Bench " + std::to_string(n % 97);
    info.Year = std::to_string(1990 + n % 10);
    info.Laps = std::to_string(40 + n % 40);
    rows.emplace_back(info, pitboard::TrackFileKind::InfoHeader,
                      "circuit-" + std::to_string(n) + ".dat", static_cast<std::uint32_t>(n / 50));
  }
  const char* const kTyped[] = {"suzuka 1998", "n\xC3\xBCrburg", "jose bench 42", "zzz"};
  double slowest = 0, total = 0;
  int filterings = 0;
  std::size_t shown = 0;
  for (const char* typed : kTyped) {
    const std::string text = typed;
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const auto start = std::chrono::steady_clock::now();
      const pitboard::SearchQuery query(text.substr(0, length));
      shown += pitboard::MatchingCircuits(rows, query).size();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
      total += took.count();
      ++filterings;
    }
  }
  std::printf("filtering %d rows: slowest %.3f ms, mean %.3f ms over %d keys (%zu shown)\n", count,
              slowest, total / filterings, filterings, shown);
  return 0;
}
