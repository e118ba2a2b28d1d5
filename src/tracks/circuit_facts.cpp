/*
 * Gathers what one reading of a circuit file tells. The entry points differ in who reads the file
 * and who owns the results, but all end in FactsOfRead, which clears the old facts, records a
 * failed read or takes the information, and then reads the track data if depth asks for it. The
 * information comes first, so it is kept even when the file is too large for track data.
 */
#include "tracks/circuit_facts.h"

#include "tracks/game_circuits.h"

namespace pitboard {

namespace {

// Every fact of facts but its pairs as none of a file; the pairs, which
// keep their room, are read or emptied with the information.
void ForgetFacts(CircuitFacts& facts) {
  facts.reading = TrackReading{};
  facts.lapsGiven = false;
  facts.data = TrackData{};
}

// The information of file, of fileLength bytes on the disk, into facts
// that hold none but their pairs.
void ReadInformation(std::string_view file, std::uint64_t fileLength, TrackInfo& info,
                     const Language& language, CircuitFacts& facts) {
  bool headerGivesLaps = false;
  facts.reading.kind = ReadTrackBytes(file, fileLength, info, language, headerGivesLaps);
  // Every case must fill or clear the pairs, since ForgetFacts leaves those of the file before in
  // place.
  switch (facts.reading.kind) {
    case TrackFileKind::InfoHeader:
      facts.lapsGiven = headerGivesLaps;
      ReadInfoFields(file, facts.fields);
      break;
    case TrackFileKind::GameCircuit:
      // This goes by the length on the disk, as the bytes at hand may be only the start of the
      // file.
      facts.lapsGiven = GameCircuitOfLength(fileLength) != nullptr;
      facts.fields.clear();
      break;
    case TrackFileKind::Unreadable:
    case TrackFileKind::Unknown:
      facts.fields.clear();
      break;
  }
}

void FactsOfRead(const Status& read, const FileStart& start, TrackInfo& info,
                 const Language& language, TrackDataDepth depth, const TrackChecksum* computed,
                 CircuitFacts& facts) {
  ForgetFacts(facts);
  if (!read.ok()) {
    // A file that was found but could not be read has a reason without counting as missing. In
    // both cases info is left as it was.
    facts.reading.missing = !start.found;
    facts.reading.reason = read.error();
    facts.fields.clear();
    return;
  }
  ReadInformation(start.bytes, start.length, info, language, facts);
  if (depth == TrackDataDepth::None) return;
  // Callers ask for one byte more than the limit, so a file of exactly kMaxTrackFileBytes passes
  // and a longer one shows itself here without being read whole.
  if (start.bytes.size() > kMaxTrackFileBytes) {
    // Its information is still read from its start, as TrackRead does.
    facts.data.reason = "it is too large for a GP2 track file";
    return;
  }
  // A checksum that the caller already knows is handed on with the bytes.
  facts.data = computed != nullptr ? ReadTrackData(start.bytes, depth, *computed)
                                   : ReadTrackData(start.bytes, depth);
}

}  // namespace

CircuitFacts CircuitFactsOfRead(const Status& read, const FileStart& start, TrackInfo& info,
                                const Language& language, TrackDataDepth depth,
                                const TrackChecksum* computed) {
  CircuitFacts facts;
  FactsOfRead(read, start, info, language, depth, computed, facts);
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

void ReadCircuitFacts(const std::string& path, TrackInfo& info, const Language& language,
                      const FileSystem& files, TrackDataDepth depth, CircuitFacts& facts,
                      FileStart& start) {
  const std::uint64_t wanted =
      depth == TrackDataDepth::None ? kTrackHeaderSize : kMaxTrackFileBytes + 1;
  const Status read = files.ReadFileStart(path, wanted, start);
  // Reusing facts and start is sound only because FactsOfRead resets or refills each fact, on a
  // failed read too.
  FactsOfRead(read, start, info, language, depth, nullptr, facts);
}

}  // namespace pitboard
