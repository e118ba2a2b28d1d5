// The find window's filter on a collection of 10,000 circuits in 200
// folders: the time each keystroke takes the model, as a player types a
// search and takes it back letter by letter, with the rows unsorted and
// sorted by name. One frame is 16 ms; prints every figure and the slowest,
// and fails when the slowest keystroke takes longer than a frame.
// Usage: find_window_filter [CIRCUITS] [FOLDERS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/find_window_model.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 16.0;

// Names, countries and authors that mix as a real collection's do, with
// accented letters (code page 1252) among them.
const char* const kPlaces[] = {"Suzuka",
                               "Monza",
                               "Interlagos",
                               "C\xF4te d'Azur",
                               "Estoril",
                               "Imola",
                               "Zolder",
                               "Hockenheim",
                               "N\xFCrburgring",
                               "Jerez",
                               "Kyalami",
                               "Magny",
                               "Adelaide",
                               "Montr\xE9"
                               "al",
                               "Spa"};
const char* const kCountries[] = {"Japan",  "Italy",   "Brazil",  "France",  "Portugal",
                                  "Spain",  "Belgium", "Germany", "Austria", "Hungary",
                                  "Canada", "Mexico",  "Sweden",  "USA",     "Australia"};
const char* const kAuthors[] = {"Anna Lindqvist", "Jean Moreau", "Ken Sato",  "Diego Sosa",
                                "Lena Hofer",     "Rui Matos",   "Tom Ashby", "Erik Dahl"};

template <typename T, std::size_t N>
const T& Pick(const T (&list)[N], std::size_t i) {
  return list[i % N];
}

std::vector<pitboard::FoundCircuit> Collection(std::size_t circuits, std::size_t folders) {
  std::vector<pitboard::FoundCircuit> all;
  all.reserve(circuits);
  for (std::size_t i = 0; i < circuits; ++i) {
    pitboard::TrackInfo info;
    info.Name = std::string(Pick(kPlaces, i * 7)) + " " + std::to_string(i);
    info.Country = Pick(kCountries, i * 3);
    info.Author = Pick(kAuthors, i / 5);
    info.Year = std::to_string(1990 + i % 10);
    info.Laps = std::to_string(40 + i % 40);
    const std::string file = "c" + std::to_string(i) + ".dat";
    all.emplace_back(info, pitboard::TrackFileKind::InfoHeader, file,
                     static_cast<std::uint32_t>(i % folders));
  }
  return all;
}

// The time of each keystroke of typed, then of each erasure back to
// nothing, in milliseconds.
std::vector<double> Keystrokes(pitboard::FindWindowModel& find, const std::string& typed) {
  std::vector<double> times;
  const auto type = [&](const std::string& text) {
    const Clock::time_point start = Clock::now();
    find.SetQuery(text);
    // The rows the window then draws first, as it reads them.
    std::size_t cells = 0;
    for (int row = 0; row < std::min(find.RowCount(), 40); ++row)
      cells += find.Cell(row, pitboard::FoundColumn::kName).size();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return cells;
  };
  std::size_t cells = 0;
  for (std::size_t length = 1; length <= typed.size(); ++length)
    cells += type(typed.substr(0, length));
  for (std::size_t length = typed.size(); length-- > 0;) cells += type(typed.substr(0, length));
  if (cells == 0) std::printf("(no rows drawn)\n");
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t circuits = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10000;
  const std::size_t folders = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 200;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < folders; ++i) paths.push_back("/collection/" + std::to_string(i));

  pitboard::FindWindowModel find;
  find.StartWalk("/collection");
  const std::vector<pitboard::FoundCircuit> all = Collection(circuits, folders);
  find.AddFound(all, paths);
  find.EndWalk(false, "", 0);
  std::printf("%zu circuits in %zu folders\n", find.FoundCount(), folders);

  double slowest = 0;
  for (const bool sorted : {false, true}) {
    if (sorted) find.SortBy(pitboard::FoundColumn::kName);
    for (const char* typed : {"suzuka 1998", "c\xC3\xB4te", "lena hofer japan"}) {
      std::vector<double> times = Keystrokes(find, typed);
      const double worst = *std::max_element(times.begin(), times.end());
      std::sort(times.begin(), times.end());
      std::printf("%-8s \"%s\": %zu keystrokes, median %.3f ms, slowest %.3f ms\n",
                  sorted ? "by name" : "unsorted", typed, times.size(), times[times.size() / 2],
                  worst);
      slowest = std::max(slowest, worst);
    }
  }
  std::printf("slowest keystroke %.3f ms of a %.0f ms frame\n", slowest, kFrameMs);
  return slowest <= kFrameMs ? 0 : 1;
}
