// Makes the tree that the find benchmark walks: COUNT circuit files spread
// evenly over FOLDERS folders, two levels deep as a collection is kept (by
// season, then by pack): tree/season-SS/pack-PP/NNNNN.dat. Half the files
// have a "#GP2INFO" header with accented names and the pairs an editor
// writes after the eight values (the lap length among them), half are game
// circuits of 50 KiB; each folder also holds a readme that no search opens.
// Usage: make_find_tree DIR COUNT FOLDERS
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kCircuitBytes = 50 * 1024;
constexpr std::size_t kHeaderBytes = 520;
constexpr int kPacksPerSeason = 10;

std::string Number(int n, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, n);
  return text;
}

std::string HeaderCircuit(int n) {
  // "N\x81rburgring" is the code page 437 spelling of the u with diaeresis.
  static const char* const kNames[] = {"Suzuka",     "N\x81rburgring", "Monza",
                                       "Interlagos", "Jerez",          "C\x93te d'Azur"};
  static const char* const kCountries[] = {"Japan",  "Germany", "Italy",
                                           "Brazil", "Spain",   "France"};
  const std::size_t k = static_cast<std::size_t>(n / 2) % 6;
  std::string bytes = "#GP2INFO|Name|" + std::string(kNames[k]) + " " + Number(n, 5) + "|Country|" +
                      kCountries[k] + "|Created|Bench Editor|Author|Jos\xE9 Bench|Year|" +
                      std::to_string(1990 + n % 10) +
                      "|Event|Formula 1|Desc|Bench Grand Prix|Laps|" + std::to_string(40 + n % 40) +
                      "|Slot|" + std::to_string(1 + n % 16) + "|Tyre|12|LengthMeters|" +
                      std::to_string(3000 + n % 3000) + "|LapRecord|1:21.004|#";
  bytes.resize(kHeaderBytes, '\0');
  bytes.resize(kCircuitBytes, '\x5A');
  return bytes;
}

std::string GameCircuit() {
  std::string bytes(kCircuitBytes, '\0');
  bytes.replace(0, 3, "\xCF\xCF\xCF");
  return bytes;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_find_tree DIR COUNT FOLDERS\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int count = std::atoi(argv[2]);
  const int folders = std::atoi(argv[3]);
  if (count <= 0 || folders <= 0) return 2;
  const std::string game = GameCircuit();
  for (int f = 0; f < folders; ++f) {
    const std::filesystem::path folder = dir / ("season-" + Number(f / kPacksPerSeason, 2)) /
                                         ("pack-" + Number(f % kPacksPerSeason, 2));
    std::filesystem::create_directories(folder);
    if (!Write(folder / "readme.txt", "A pack of circuits.\n")) return 1;
    for (int n = f; n < count; n += folders) {
      if (!Write(folder / (Number(n, 5) + ".dat"), n % 2 == 0 ? HeaderCircuit(n) : game)) {
        std::perror("write");
        return 1;
      }
    }
  }
  return 0;
}
