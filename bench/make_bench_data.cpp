// Makes the benchmark's data in a folder:
// - c/NNNN.dat: COUNT (at most 10,000) circuit files of 50 KiB each, the even ones
//   with a "#GP2INFO" header, the odd ones game circuits (three bytes 0xCF);
// - large.dic: the shipped dictionary with 2,000 renames added, 1,000 in
//   "All_Languages" and 1,000 in "English", each naming a header circuit.
// Usage: bench_data DIR COUNT SHIPPED_DICTIONARY
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t kCircuitBytes = 50 * 1024;
constexpr std::size_t kHeaderBytes = 520;
constexpr int kRenamesPerSection = 1000;

const char* const kCountries[] = {
    "Brazil",  "Pacific", "San Marino", "Monaco", "Spain",    "Canada", "France", "Great Britain",
    "Germany", "Hungary", "Belgium",    "Italy",  "Portugal", "Europe", "Japan",  "Australia"};

// Four digits keep 10,000 paths within the system's limit of 128 KiB for
// one argument, which is what hyperfine is given as the command.
std::string Number(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

std::string CircuitName(int n) { return "Bench Circuit " + Number(n); }

std::string HeaderCircuit(int n) {
  const char* country = kCountries[static_cast<std::size_t>(n / 2) % std::size(kCountries)];
  std::string bytes = "#GP2INFO|Name|" + CircuitName(n) + "|Country|" + country +
                      "|Created|Bench Editor|Author|Bench Author|Year|1997|Event|Formula 1"
                      "|Desc|Bench Grand Prix " +
                      Number(n) + "|Laps|" + std::to_string(40 + n % 40) + "|";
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

// The renames of one section: header circuits whose number leaves the
// remainder rest by 10 (the even numbers are the header circuits).
std::string Renames(int rest) {
  std::string lines;
  for (int i = 0; i < kRenamesPerSection; ++i) {
    const int n = i * 10 + rest;
    lines += CircuitName(n) + "=Bench Park Circuit " + Number(n) + "\r\n";
  }
  return lines;
}

// Puts lines right after the line "[section]" of text.
bool InsertAfterHeader(std::string& text, const std::string& section, const std::string& lines) {
  const std::string header = "[" + section + "]\r\n";
  const std::size_t at = text.find(header);
  if (at == std::string::npos) return false;
  text.insert(at + header.size(), lines);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_data DIR COUNT SHIPPED_DICTIONARY\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int count = std::atoi(argv[2]);
  if (count < 0 || count > 10000) {
    std::fprintf(stderr, "bench_data: COUNT is 0 to 10,000\n");
    return 2;
  }
  std::filesystem::create_directories(dir / "c");

  const std::string game = GameCircuit();
  for (int n = 0; n < count; ++n) {
    const std::filesystem::path path = dir / "c" / (Number(n) + ".dat");
    if (!Write(path, n % 2 == 0 ? HeaderCircuit(n) : game)) {
      std::perror(path.c_str());
      return 1;
    }
  }

  std::ifstream shipped(argv[3], std::ios::binary);
  std::ostringstream text;
  text << shipped.rdbuf();
  std::string dictionary = text.str();
  if (!shipped || !InsertAfterHeader(dictionary, "All_Languages", Renames(0)) ||
      !InsertAfterHeader(dictionary, "English", Renames(2)) ||
      !Write(dir / "large.dic", dictionary)) {
    std::fprintf(stderr, "bench_data: cannot make large.dic from %s\n", argv[3]);
    return 1;
  }
  return 0;
}
