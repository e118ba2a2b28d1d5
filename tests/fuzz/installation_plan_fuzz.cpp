// The installation plan over a game folder made in memory from the input:
// gp2.exe of any edition's size or none, any track files and sources, any
// new set and any dictionary. A plan is a refusal or writes what its
// sources held when it began; its names fit the name region's 22
// characters, and its lap bytes come from Laps of 0 to 255 alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "game/game_folder.h"
#include "game/installation_plan.h"
#include "game/patch_layout.h"
#include "platform/paths.h"
#include "scratch_file.h"
#include "support/memory_file_system.h"
#include "tracks/track_reader.h"

namespace {

using namespace pitboard;
using fuzz::Check;

constexpr const char* kGameDir = "/game";
constexpr std::size_t kSourceCount = 8;
std::string SourcePath(std::size_t n) { return "/src/c" + std::to_string(n) + ".dat"; }

// A circuit file: a choice of its length (its bytes, or a game circuit's
// length with its bytes at the start), then its first bytes.
void AddCircuit(testing::MemoryFileSystem& files, const std::string& path, fuzz::FuzzInput& input) {
  const std::uint8_t lengthChoice = input.Byte();
  const std::string bytes = input.Text();
  files.AddFile(path, bytes, fuzz::GameCircuitLengthOr(lengthChoice, bytes.size()));
}

// A path of the new set: a track file (as written or in capitals), one of
// the sources, a missing file, the game folder, gp2.exe, or any text.
std::string SetPath(fuzz::FuzzInput& input) {
  const std::uint8_t choice = input.Byte();
  if (choice < 16) return F1CT(kGameDir, choice + 1);
  if (choice < 32) return fuzz::UpperAscii(F1CT(kGameDir, choice - 15));
  if (choice < 32 + kSourceCount) return SourcePath(choice - 32);
  switch (choice) {
    case 40:
      return "/src/none.dat";
    case 41:
      return kGameDir;
    case 42:
      return GameExePathIn(kGameDir);
    default:
      return input.Text();
  }
}

// The laps that a circuit's bytes give on their own, where they decide
// them: a header that reaches its Laps, a game circuit, a file of neither
// kind; nothing for a header that breaks before its Laps (it keeps the
// previous circuit's).
std::optional<std::uint32_t> OwnLaps(const CircuitCopy& copy, Edition edition) {
  TrackInfo info;
  info.Laps = "untouched|";
  const Language language{edition, fuzz::ScratchDictionary().path()};
  const TrackFileKind kind = ReadTrackBytes(copy.head, copy.length, info, language);
  if (kind == TrackFileKind::Unknown) return 80;
  if (info.Laps == "untouched|") return std::nullopt;
  return LapsNumber(info.Laps);
}

void CheckPlan(const InstallationPlan& plan, const std::vector<std::string>& newSet,
               const testing::MemoryFileSystem& files) {
  Check(plan.lapTable.size() == kLapTableSize, "a lap table of another size");
  Check(plan.nameRegion.size() == kNameTableSize, "a name region of another size");
  Check(
      plan.lapTableBefore.size() == kLapTableSize && plan.nameRegionBefore.size() == kNameTableSize,
      "the places to write were not all read first");
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const InstalledSlot& installed = plan.result.slots[slot];
    const InstallationPlan::TrackFile& track = plan.trackFiles[slot];
    Check(installed.name.size() <= kMaxInstalledTextLength &&
              installed.country.size() <= kMaxInstalledTextLength,
          "a name longer than 22 characters");
    Check(installed.name.find('\0') == std::string::npos &&
              installed.country.find('\0') == std::string::npos,
          "a name with a zero byte inside");
    Check(static_cast<std::uint8_t>(plan.lapTable[slot]) == installed.laps,
          "the lap table is not the slots' laps");
    Check(track.path == F1CT(kGameDir, static_cast<int>(slot) + 1), "a slot's track file moved");
    const std::string source =
        slot < newSet.size() ? newSet[slot] : F1CT(kGameDir, static_cast<int>(slot) + 1);
    Check(installed.source == source, "a slot's source is not its path");
    Check(!track.copy || track.existed == files.IsFile(track.path),
          "a track file's presence was not kept");

    if (installed.missing) {
      Check(!track.copy, "a missing source writes its track file");
      Check(installed.name == kMissingFile && installed.country == kMissingFile &&
                installed.laps == 80,
            "a missing source is not \"Missing File\" with 80 laps");
      Check(!files.IsFile(source), "a source present at the start was missing");
      continue;
    }
    Check(track.copy.has_value(), "a present source writes nothing");
    if (files.IsFile(source)) {
      const std::optional<std::string> content = files.Content(source);
      Check(track.copy->from == source && content && track.copy->length == content->size() &&
                track.copy->head == content->substr(0, kTrackHeaderSize),
            "a source was not taken as it was");
    } else {
      // A track file that a lower slot writes in the same installation,
      // whatever the spelling of the source.
      bool written = false;
      for (std::size_t lower = 0; lower < slot; ++lower)
        written = written || (plan.trackFiles[lower].copy == track.copy &&
                              files.SameFile(plan.trackFiles[lower].path, source));
      Check(written, "a source absent at the start got bytes from nowhere");
    }
    if (const auto laps = OwnLaps(*track.copy, plan.result.edition))
      Check(*laps <= 255 && installed.laps == *laps, "a lap byte not from the circuit's Laps");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  testing::MemoryFileSystem files;
  files.AddFolder(CircuitsDirIn(kGameDir));

  // gp2.exe: of an edition's size (its bytes all zero), of another size, or none.
  const std::uint8_t exeChoice = input.Byte() % 7;
  const auto exeEdition = static_cast<Edition>(exeChoice);
  const GameFolder game{kGameDir, GameExePathIn(kGameDir), fuzz::EditionChoice(input.Byte())};
  if (exeChoice < 5)
    files.AddFile(game.GameExePath, "", ExeSizeOf(exeEdition));
  else if (exeChoice == 5)
    files.AddFile(game.GameExePath, "MZ", 4096);

  const auto present = static_cast<std::uint16_t>(input.Int16());
  for (int k = 1; k <= 16; ++k)
    if (present & (1u << (k - 1))) AddCircuit(files, F1CT(kGameDir, k), input);
  const std::uint8_t sources = input.Byte();
  for (std::size_t n = 0; n < kSourceCount; ++n)
    if (sources & (1u << n)) AddCircuit(files, SourcePath(n), input);

  std::vector<std::string> newSet(input.Byte() % 18);
  for (std::string& path : newSet) path = SetPath(input);
  fuzz::ScratchDictionary().Write(input.Rest());
  const Language language{Edition::English, fuzz::ScratchDictionary().path()};

  TrackInfo current;
  const InstallationPlan plan = MakeInstallationPlan(newSet, game, language, current, files);
  if (exeChoice >= 5 || newSet.size() > kSlotCount) {
    Check(!plan.result.status.ok(), "a plan without a known gp2.exe or with 17 circuits");
    return 0;
  }
  if (plan.result.status.ok()) {
    Check(plan.result.edition == exeEdition, "the edition is not gp2.exe's");
    CheckPlan(plan, newSet, files);
  }
  return 0;
}
