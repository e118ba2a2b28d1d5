#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tracks/dictionary.h"
#include "tracks/info_fields.h"
#include "tracks/track_data.h"
#include "tracks/track_info.h"
#include "tracks/track_reader.h"

namespace pitboard {

// Everything that one reading of a circuit file tells: its information as
// TrackRead reads it, the pairs of its "#GP2INFO" text, and its track data.
struct CircuitFacts {
  TrackReading reading;  // as TrackRead gives it
  std::vector<InfoField> fields;
  // Whether the information gives the file's own lap count (see
  // ReadTrackBytes; a game circuit of known length does).
  bool lapsGiven = false;
  TrackData data;
};

// Reads the file at path once: the information into info as TrackRead
// does, the pairs and the track data to depth. For track data the file is
// read whole (a file longer than kMaxTrackFileBytes gets its information
// alone); without, only the kTrackHeaderSize bytes that TrackRead reads,
// which give the pairs complete within them. Never writes.
CircuitFacts ReadCircuitFacts(const std::string& path, TrackInfo& info, const Language& language,
                              const FileSystem& files,
                              TrackDataDepth depth = TrackDataDepth::Lines);

// The same into facts, with start for the file's bytes: both kept from
// file to file for their room, for thousands of files read one after the
// other. Every fact is of this file alone.
void ReadCircuitFacts(const std::string& path, TrackInfo& info, const Language& language,
                      const FileSystem& files, TrackDataDepth depth, CircuitFacts& facts,
                      FileStart& start);

// The same from what one reading of the file found: read and start as
// ReadFileStart gave them for up to kMaxTrackFileBytes + 1 bytes; computed:
// the checksum of its bytes before their last four, when known already.
CircuitFacts CircuitFactsOfRead(const Status& read, const FileStart& start, TrackInfo& info,
                                const Language& language, TrackDataDepth depth,
                                const TrackChecksum* computed = nullptr);

}  // namespace pitboard
