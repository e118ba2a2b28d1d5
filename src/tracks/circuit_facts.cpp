#include "tracks/circuit_facts.h"

#include "tracks/game_circuits.h"

namespace pitboard {

namespace {

// The information of file, of fileLength bytes on the disk.
CircuitFacts InformationOf(std::string_view file, std::uint64_t fileLength, TrackInfo& info,
                           const Language& language) {
  CircuitFacts facts;
  facts.reading.kind = ReadTrackBytes(file, fileLength, info, language);
  switch (facts.reading.kind) {
    case TrackFileKind::InfoHeader:
      facts.lapsGiven = InfoHeaderGivesLaps(file);
      facts.fields = ReadInfoFields(file);
      break;
    case TrackFileKind::GameCircuit:
      facts.lapsGiven = GameCircuitOfLength(fileLength) != nullptr;
      break;
    case TrackFileKind::Unreadable:
    case TrackFileKind::Unknown:
      break;
  }
  return facts;
}

}  // namespace

CircuitFacts CircuitFactsOf(std::string_view file, TrackInfo& info, const Language& language,
                            TrackDataDepth depth) {
  CircuitFacts facts = InformationOf(file, file.size(), info, language);
  facts.data = ReadTrackData(file, depth);
  return facts;
}

CircuitFacts CircuitFactsOfRead(const Status& read, const FileStart& start, TrackInfo& info,
                                const Language& language, TrackDataDepth depth,
                                const TrackChecksum* computed) {
  if (!read.ok()) {
    CircuitFacts facts;
    facts.reading.missing = !start.found;
    facts.reading.reason = read.error();
    return facts;
  }
  CircuitFacts facts = InformationOf(start.bytes, start.length, info, language);
  if (depth == TrackDataDepth::None) return facts;
  if (start.bytes.size() > kMaxTrackFileBytes) {
    // Its information is still read from its start, as TrackRead does.
    facts.data.reason = "it is too large for a GP2 track file";
    return facts;
  }
  facts.data = computed != nullptr ? ReadTrackData(start.bytes, depth, *computed)
                                   : ReadTrackData(start.bytes, depth);
  return facts;
}

CircuitFacts ReadCircuitFacts(const std::string& path, TrackInfo& info, const Language& language,
                              const FileSystem& files, TrackDataDepth depth) {
  FileStart start;
  const std::uint64_t wanted =
      depth == TrackDataDepth::None ? kTrackHeaderSize : kMaxTrackFileBytes + 1;
  const Status read = files.ReadFileStart(path, wanted, start);
  return CircuitFactsOfRead(read, start, info, language, depth);
}

}  // namespace pitboard
