#include "game/installation_plan.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/installation_messages.h"
#include "platform/operation_scope.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

constexpr std::uint8_t kDefaultLaps = 80;
constexpr std::uint32_t kMaxLaps = 255;
const char* const kUnknown = "Unknown";

// gp2.exe and the track files are written only where they are regular
// files or nothing: a link there would be written through, a pipe or a
// device would hold or swallow the write. A refusal names the file and
// what it is; an ok status for a regular file or none.
Status CheckTarget(const FileSystem& files, const std::string& path, std::string& refusal) {
  EntryKind kind = EntryKind::Absent;
  const Status examined = files.ExamineEntry(path, kind);
  if (!examined.ok()) return examined;
  if (kind != EntryKind::Absent && kind != EntryKind::RegularFile)
    refusal = TargetNotAFileMessage(path, EntryKindText(kind));
  return Status::Ok();
}

// The slot paths: the player's choice first, then the installed circuit of
// every slot after it.
std::array<std::string, kSlotCount> CompletedSet(const std::vector<std::string>& newSet,
                                                 const std::string& gameDir) {
  std::array<std::string, kSlotCount> paths;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    paths[slot] = slot < newSet.size() ? newSet[slot] : F1CT(gameDir, static_cast<int>(slot) + 1);
  return paths;
}

// Reads the start and the length of circuit files for the plan, each path
// once: a circuit chosen for two slots, or a track file that is also a
// slot's source, is taken from memory the second time. The plan changes no
// file, so what was read holds.
class CircuitFiles {
 public:
  explicit CircuitFiles(const FileSystem& files) : files_(files) {}

  // The copy of the file at path, or nothing when no file is there; a file
  // that is there but cannot be read, or that is far too large for a
  // circuit, fails with the reason.
  Status Read(const std::string& path, std::optional<CircuitCopy>& out) {
    const auto known = std::find_if(known_.begin(), known_.end(),
                                    [&path](const Known& entry) { return entry.path == path; });
    if (known != known_.end()) {
      out = known->copy;
      return Status::Ok();
    }
    FileStart start;
    const Status read = files_.ReadFileStart(path, kTrackHeaderSize, start);
    if (!read.ok() && start.found) return read;
    if (start.length > kMaxCircuitFileBytes) return Status::Failure("file too large");
    out.reset();
    if (start.found) out = CircuitCopy{path, start.length, std::move(start.bytes)};
    known_.push_back({path, out});
    return Status::Ok();
  }

 private:
  struct Known {
    std::string path;
    std::optional<CircuitCopy> copy;
  };

  const FileSystem& files_;
  std::vector<Known> known_;
};

}  // namespace

InstallationPlan MakeInstallationPlan(const std::vector<std::string>& newSet,
                                      const GameFolder& game, const Language& language,
                                      TrackInfo& current, const FileSystem& files) {
  const OperationScope operation;
  InstallationPlan plan;
  plan.exePath = game.GameExePath;
  auto refuse = [&plan](std::string message) -> InstallationPlan {
    plan.result.status = Status::Failure(std::move(message));
    return std::move(plan);
  };

  if (newSet.size() > kSlotCount) return refuse(TooManyCircuitsMessage(newSet.size()));

  // The dictionary's lookups find nothing in a file they cannot read; the
  // forms written without its entries would be wrong.
  if (const Status dictionary = DictionaryStatus(language); !dictionary.ok())
    return refuse(DictionaryUnreadableMessage(language.dictionaryPath, dictionary.error()));

  std::string notAFile;
  if (const Status examined = CheckTarget(files, plan.exePath, notAFile); !examined.ok())
    return refuse(ExeUnreadableMessage(plan.exePath, examined.error()));
  if (!notAFile.empty()) return refuse(std::move(notAFile));

  // gp2.exe is never created, and only an executable of a known size has
  // known places; its size now decides the edition.
  const OpenedGameFolder opened = OpenGameFolder(game.GameDir, game.GameEdition, files);
  if (!opened.exeFound) return refuse(ExeMissingMessage(plan.exePath));
  if (!opened.exeSize) return refuse(ExeUnreadableMessage(plan.exePath, "its size cannot be read"));
  if (!opened.editionKnown) return refuse(ExeSizeUnknownMessage(plan.exePath, *opened.exeSize));
  const Edition edition = opened.game.GameEdition;
  plan.result.edition = edition;
  plan.offsets = PatchOffsetsOf(edition);
  Language naming = language;
  naming.edition = edition;

  const std::array<std::string, kSlotCount> paths = CompletedSet(newSet, game.GameDir);
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    plan.trackFiles[slot].path = F1CT(game.GameDir, static_cast<int>(slot) + 1);

  CircuitFiles circuits(files);

  // First pass: every source present now is taken as it is now, so a slot
  // whose source is a track file written earlier in the second pass still
  // gets what that file held when the installation began.
  std::array<std::optional<CircuitCopy>, kSlotCount> workingCopies;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const Status read = circuits.Read(paths[slot], workingCopies[slot]);
    if (!read.ok()) return refuse(CircuitUnreadableMessage(paths[slot], read.error()));
  }

  // Second pass. A source absent in the first pass is looked for again
  // here: it is present when a lower slot has just written that track file.
  SlotTexts names;
  SlotTexts countries;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    InstalledSlot& installed = plan.result.slots[slot];
    installed.source = paths[slot];
    std::optional<CircuitCopy> circuit = std::move(workingCopies[slot]);
    for (std::size_t lower = 0; !circuit && lower < slot; ++lower)
      if (plan.trackFiles[lower].copy && files.SameFile(paths[slot], plan.trackFiles[lower].path))
        circuit = plan.trackFiles[lower].copy;

    if (!circuit) {
      installed.missing = true;
      current.Name = kMissingFile;
      current.Country = kMissingFile;
      installed.laps = kDefaultLaps;
    } else {
      const TrackFileKind kind = ReadTrackBytes(circuit->head, circuit->length, current, naming);
      if (kind != TrackFileKind::InfoHeader && kind != TrackFileKind::GameCircuit) {
        // Nothing in the file says what it is; the slot before must not
        // lend it its texts.
        current.Name = kUnknown;
        current.Country = kUnknown;
        current.Laps = std::to_string(kDefaultLaps);
      }
      const std::uint32_t laps = LapsNumber(current.Laps);
      if (laps > kMaxLaps) return refuse(LapsOutOfRangeMessage(paths[slot], current.Laps));
      installed.laps = static_cast<std::uint8_t>(laps);
      plan.trackFiles[slot].copy = std::move(circuit);
    }
    installed.name = InstalledText(current.Name);
    installed.country = InstalledText(current.Country);
    names[slot] = installed.name;
    countries[slot] = installed.country;
    plan.lapTable.push_back(static_cast<char>(installed.laps));
  }

  std::optional<std::string> region = NameRegion(names, countries, naming);
  if (!region)
    return refuse(
        NamesTooLongMessage(plan.exePath, NameRegionContent(names, countries, naming).size()));
  plan.nameRegion = std::move(*region);

  // What the places to be written hold now, so that a failure can put them
  // back; a place that cannot be read could not be put back.
  Status read =
      files.ReadBytes(plan.exePath, plan.offsets.lapTable, kLapTableSize, plan.lapTableBefore);
  if (read.ok())
    read = files.ReadBytes(plan.exePath, plan.offsets.nameRegion, kNameTableSize,
                           plan.nameRegionBefore);
  if (!read.ok()) return refuse(ExeUnreadableMessage(plan.exePath, read.error()));
  if (plan.lapTableBefore.size() != kLapTableSize || plan.nameRegionBefore.size() != kNameTableSize)
    return refuse(ExeUnreadableMessage(plan.exePath, "it ends too early"));
  for (auto& track : plan.trackFiles) {
    if (!track.copy) continue;
    if (const Status examined = CheckTarget(files, track.path, notAFile); !examined.ok())
      return refuse(TrackFileUnreadableMessage(track.path, examined.error()));
    if (!notAFile.empty()) return refuse(std::move(notAFile));
    std::optional<CircuitCopy> before;
    read = circuits.Read(track.path, before);
    if (!read.ok()) return refuse(TrackFileUnreadableMessage(track.path, read.error()));
    track.existed = before.has_value();
  }
  return plan;
}

}  // namespace pitboard
