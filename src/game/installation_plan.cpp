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

// Reads whole circuit files for the plan, each path once: a circuit chosen
// for two slots, or a track file that is also a slot's source, is read from
// memory the second time. The plan changes no file, so what was read holds.
// Bytes are kept only for a path that may be asked for again, and handed
// over at its last request.
class CircuitFiles {
 public:
  // wanted: every path that the plan may ask for, as often as it may.
  CircuitFiles(const FileSystem& files, const std::vector<std::string>& wanted) : files_(files) {
    for (const std::string& path : wanted) {
      auto known = std::find_if(known_.begin(), known_.end(),
                                [&path](const Known& entry) { return entry.path == path; });
      if (known == known_.end())
        known = known_.insert(known_.end(), Known{path, 0, false, std::nullopt});
      ++known->requestsLeft;
    }
  }

  // The whole file at path through one opening of it, or nothing when no
  // file is there; a file that is there but cannot be read, or that is far
  // too large for a circuit, fails with the reason.
  Status Read(const std::string& path, std::optional<std::string>& out) {
    auto known = std::find_if(known_.begin(), known_.end(),
                              [&path](const Known& entry) { return entry.path == path; });
    const bool again = known != known_.end() && known->requestsLeft-- > 1;
    if (known != known_.end() && known->read) {
      out = again ? known->bytes : std::move(known->bytes);
      return Status::Ok();
    }
    FileStart start;
    const Status read = files_.ReadFileStart(path, kMaxCircuitFileBytes + 1, start);
    if (!read.ok() && start.found) return read;
    if (start.bytes.size() > kMaxCircuitFileBytes) return Status::Failure("file too large");
    out.reset();
    if (start.found) out = std::move(start.bytes);
    if (again) {
      known->read = true;
      known->bytes = out;
    }
    return Status::Ok();
  }

 private:
  struct Known {
    std::string path;
    int requestsLeft = 0;
    bool read = false;
    std::optional<std::string> bytes;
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

  // What is read: the sources, then the track files that the second pass
  // may replace.
  std::vector<std::string> wanted(paths.begin(), paths.end());
  for (const auto& track : plan.trackFiles) wanted.push_back(track.path);
  CircuitFiles circuits(files, wanted);

  // First pass: every source present now is taken as it is now, so a slot
  // whose source is a track file written earlier in the second pass still
  // gets what that file held when the installation began.
  std::array<std::optional<std::string>, kSlotCount> workingCopies;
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
    std::optional<std::string> circuit = std::move(workingCopies[slot]);
    for (std::size_t lower = 0; !circuit && lower < slot; ++lower)
      if (plan.trackFiles[lower].bytes && files.SameFile(paths[slot], plan.trackFiles[lower].path))
        circuit = plan.trackFiles[lower].bytes;

    if (!circuit) {
      installed.missing = true;
      current.Name = kMissingFile;
      current.Country = kMissingFile;
      installed.laps = kDefaultLaps;
    } else {
      const std::string_view head = std::string_view(*circuit).substr(0, kTrackHeaderSize);
      const TrackFileKind kind = ReadTrackBytes(head, circuit->size(), current, naming);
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
      plan.trackFiles[slot].bytes = std::move(circuit);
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
    if (!track.bytes) continue;
    if (const Status examined = CheckTarget(files, track.path, notAFile); !examined.ok())
      return refuse(TrackFileUnreadableMessage(track.path, examined.error()));
    if (!notAFile.empty()) return refuse(std::move(notAFile));
    read = circuits.Read(track.path, track.before);
    if (!read.ok()) return refuse(TrackFileUnreadableMessage(track.path, read.error()));
  }
  return plan;
}

}  // namespace pitboard
