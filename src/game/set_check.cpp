#include "game/set_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "game/installed_set.h"
#include "game/patch_layout.h"
#include "platform/operation_scope.h"
#include "platform/system_text.h"
#include "tracks/circuit_facts.h"
#include "tracks/code_page.h"
#include "tracks/track_checksum.h"
#include "tracks/track_reader.h"
#include "tracks/unicode_text.h"

namespace pitboard {
namespace {

// What the installation takes for a slot whose file tells no lap count,
// and for a file that is no circuit at all.
constexpr const char* kDefaultLaps = "80";
constexpr const char* kUnknown = "Unknown";

// Texts of the game in UTF-8 as they are: each shell escapes what it shows
// once, as it shows every text.
std::string Utf8(const std::string& cp1252) { return Cp1252ToUtf8(DosToWin(cp1252)); }

std::string Quoted(const std::string& cp1252) { return "\"" + Utf8(cp1252) + "\""; }

std::string CutText(const char* what, const std::string& kept) {
  return std::string(what) + " will be cut: GP2 keeps " + std::to_string(kMaxInstalledTextLength) +
         " characters and will show " + Quoted(kept);
}

// Files are read up to this many at a time (as many as the checksums have
// lanes), so that their checksums are worked out side by side.
constexpr std::size_t kReadTogether = 16;
// A batch ends once its files hold this many bytes, so that memory holds
// no more than these and the file that passed them: sixteen large files
// are read one by one, not all at once.
constexpr std::uint64_t kReadTogetherBytes = 2u << 20;
// The buffer of a file larger than this goes after its batch; smaller ones
// stay for the next files.
constexpr std::size_t kKeptBufferBytes = 128u << 10;

// One slot's findings about its own file, from what reading it found; info
// goes on from the slot before, as the installation's readings do.
void CheckSlot(std::size_t slot, const Status& read, const FileStart& start,
               const TrackChecksum* checksum, TrackInfo& info, const Language& language,
               std::vector<Finding>& findings) {
  auto add = [&](FindingKind kind, std::string text, bool refusal = false) {
    findings.push_back({kind, slot, std::move(text), refusal});
  };
  const CircuitFacts facts =
      CircuitFactsOfRead(read, start, info, language, TrackDataDepth::Verdict, checksum);
  if (facts.reading.kind == TrackFileKind::Unreadable) {
    if (facts.reading.missing) {
      add(FindingKind::Missing,
          "missing file: the slot's track file stays as it is, and GP2 will show \"" +
              std::string(kMissingFile) + "\"");
      info.Name = kMissingFile;
      info.Country = kMissingFile;
    } else {
      add(FindingKind::Unreadable,
          "the file cannot be read: " + platform::SystemTextToUtf8(facts.reading.reason), true);
    }
    return;
  }
  if (facts.reading.kind == TrackFileKind::Unknown) {
    info.Name = kUnknown;
    info.Country = kUnknown;
    info.Laps = kDefaultLaps;
  }
  switch (facts.data.verdict) {
    case TrackVerdict::Accepted:
      break;
    case TrackVerdict::NotATrack:
      add(FindingKind::NotATrack, TrackVerdictText(facts.data), true);
      break;
    case TrackVerdict::BadStructure:
    case TrackVerdict::WrongChecksum:
      add(FindingKind::Refused, TrackVerdictText(facts.data), true);
      break;
  }
  const std::string name = InstalledText(info.Name);
  if (name != info.Name) add(FindingKind::NameCut, CutText("the name", name));
  const std::string country = InstalledText(info.Country);
  if (country != info.Country) add(FindingKind::CountryCut, CutText("the country", country));
  // Each slot's lap count is one byte of the lap table.
  constexpr unsigned kMostLaps = std::numeric_limits<std::uint8_t>::max();
  if (LapsNumber(info.Laps) > kMostLaps)
    add(FindingKind::LapsTooMany,
        "the lap count \"" + Cp1252ToUtf8(info.Laps) + "\" is not a whole number from 0 to " +
            std::to_string(kMostLaps) + ": the installation will refuse the set",
        true);
  if (!facts.lapsGiven)
    add(FindingKind::DefaultLaps, "no lap count can be read: the installation will use " +
                                      std::to_string(LapsNumber(info.Laps)) + " laps");
}

// The files of paths from first on, each read once, and the checksums of
// those that are whole.
struct ReadFiles {
  std::vector<Status> status;
  std::vector<FileStart> starts;
  std::vector<std::optional<TrackChecksum>> checksums;
};

// Reads a batch from paths[first] on into read, whose buffers the batches
// before leave (memory that stays taken is not asked of the system anew
// for every file); returns how many files it read, at least one.
std::size_t ReadTogether(const std::vector<std::string>& paths, std::size_t first,
                         const FileSystem& files, ReadFiles& read) {
  const std::size_t most = std::min(kReadTogether, paths.size() - first);
  if (read.starts.size() < most) read.starts.resize(most);
  read.status.clear();
  std::vector<std::string_view> summed;
  std::vector<std::size_t> summedFile;
  std::uint64_t held = 0;
  std::size_t count = 0;
  while (count < most && held < kReadTogetherBytes) {
    const std::size_t i = count++;
    read.status.push_back(
        files.ReadFileStart(paths[first + i], kMaxTrackFileBytes + 1, read.starts[i]));
    const std::string& bytes = read.starts[i].bytes;
    held += bytes.size();
    if (!read.status.back().ok() || bytes.size() < 4 || bytes.size() > kMaxTrackFileBytes) continue;
    summed.push_back(std::string_view(bytes).substr(0, bytes.size() - 4));
    summedFile.push_back(i);
  }
  read.checksums.assign(count, std::nullopt);
  const std::vector<TrackChecksum> sums = ComputeTrackChecksums(summed);
  for (std::size_t k = 0; k < sums.size(); ++k) read.checksums[summedFile[k]] = sums[k];
  return count;
}

// Lets the buffers of large files go once their batch is checked.
void ReleaseLargeBuffers(ReadFiles& read) {
  for (FileStart& start : read.starts)
    if (start.bytes.capacity() > kKeptBufferBytes) std::string().swap(start.bytes);
}

// The slot (1 to 16) below slot whose track file the installation writes
// before it comes to slot, and that is slot's source, missing now; 0 for
// none.
std::size_t WrittenBefore(std::size_t slot, const std::vector<std::string>& paths,
                          const FileStart& start, const std::array<bool, kSlotCount>& present,
                          const GameFolder& game, const FileSystem& files) {
  if (start.found || slot >= kSlotCount) return 0;
  for (std::size_t lower = 0; lower < slot; ++lower)
    if (present[lower] &&
        files.SameFile(paths[slot], F1CT(game.GameDir, static_cast<int>(lower) + 1)))
      return lower + 1;
  return 0;
}

}  // namespace

bool SetCheck::Refused() const {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& finding) { return finding.refusal; });
}

SetCheck CheckSet(const std::vector<std::string>& paths, const GameFolder& game,
                  const Language& language, const FileSystem& files) {
  const OperationScope operation;
  SetCheck check;
  Language naming = language;
  naming.edition = game.GameEdition;

  SlotTexts names;
  SlotTexts countries;
  std::array<bool, kSlotCount> present{};  // a slot whose source the installation writes
  TrackInfo info;                          // goes on from slot to slot, as in the installation
  ReadFiles read;
  for (std::size_t first = 0, count = 0; first < paths.size(); first += count) {
    count = ReadTogether(paths, first, files, read);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t slot = first + i;
      const TrackChecksum* checksum = read.checksums[i] ? &*read.checksums[i] : nullptr;
      // A source that is missing now but is the track file of a lower slot
      // is there when the installation comes to it: it gets that slot's
      // circuit.
      if (const std::size_t writer =
              WrittenBefore(slot, paths, read.starts[i], present, game, files);
          writer != 0) {
        check.findings.push_back(
            {FindingKind::SameFile, slot + 1,
             "the installation writes this file in slot " + std::to_string(writer) +
                 " first: the slot gets the circuit of slot " + std::to_string(writer)});
        info.Name = names[writer - 1];
        info.Country = countries[writer - 1];
        present[slot] = true;
        names[slot] = names[writer - 1];
        countries[slot] = countries[writer - 1];
        continue;
      }
      CheckSlot(slot + 1, read.status[i], read.starts[i], checksum, info, naming, check.findings);
      if (slot >= kSlotCount) continue;
      present[slot] = read.starts[i].found;
      for (std::size_t earlier = 0; earlier < slot; ++earlier) {
        if (!files.SameFile(paths[earlier], paths[slot])) continue;
        check.findings.push_back({FindingKind::SameFile, slot + 1,
                                  "the same file as slot " + std::to_string(earlier + 1)});
        break;
      }
      names[slot] = InstalledText(info.Name);
      countries[slot] = InstalledText(info.Country);
    }
    ReleaseLargeBuffers(read);
  }
  // The installed circuits of the slots after the set stay; only their
  // names count.
  for (std::size_t slot = paths.size(); slot < kSlotCount; ++slot) {
    const TrackReading reading =
        TrackRead(F1CT(game.GameDir, static_cast<int>(slot) + 1), info, naming, files);
    if (reading.kind == TrackFileKind::Unreadable) {
      info.Name = kMissingFile;
      info.Country = kMissingFile;
    } else if (reading.kind == TrackFileKind::Unknown) {
      info.Name = kUnknown;
      info.Country = kUnknown;
    }
    names[slot] = InstalledText(info.Name);
    countries[slot] = InstalledText(info.Country);
  }

  if (paths.size() > kSlotCount)
    check.findings.push_back({FindingKind::BeyondSeason, 0,
                              "a season has " + std::to_string(kSlotCount) + " slots: of these " +
                                  std::to_string(paths.size()) +
                                  " files, the first 16 make the set"});
  const std::size_t content = NameRegionContent(names, countries, naming).size();
  if (content > kNameTableSize)
    check.findings.push_back({FindingKind::NameRegionFull, 0,
                              "the circuit and country names of this set take " +
                                  std::to_string(content) + " bytes, more than the " +
                                  std::to_string(kNameTableSize) +
                                  " bytes of the name table of gp2.exe",
                              true});
  return check;
}

std::vector<std::string> InstalledSetPaths(const GameFolder& game) {
  std::vector<std::string> paths;
  for (int slot = 1; slot <= kSlotCount; ++slot) paths.push_back(F1CT(game.GameDir, slot));
  return paths;
}

SetCheck CheckInstalledSet(const GameFolder& game, const Language& language,
                           const FileSystem& files) {
  return CheckSet(InstalledSetPaths(game), game, language, files);
}

}  // namespace pitboard
