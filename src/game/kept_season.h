#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/journaled_write.h"
#include "game/patch_layout.h"
#include "game/streamed_file.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// The season as it is in a game folder: the lap table and name region of
// gp2.exe at the edition's offsets, and the length of each of the 16 track
// files, or that it has none. Only the places of gp2.exe are held in memory.
struct SeasonState {
  PatchOffsets offsets;
  std::string lapTable;
  std::string nameRegion;
  std::array<std::optional<std::uint64_t>, kSlotCount> trackLengths;
};

// Reads the state of the season in the folder; a track file that cannot be
// read, or is larger than a circuit may be, could not be kept and fails.
Status ReadSeasonState(const std::string& GameDir, const PatchOffsets& offsets,
                       const FileSystem& files, SeasonState& state);

// The pieces of a kept season of that state (written with a checksum):
// its track files are read from the folder as the season is written.
std::vector<FilePiece> KeptSeasonPieces(const std::string& GameDir, const SeasonState& state);

// The changes that keep the season of that state before an installation:
// the original season when none is kept yet (it is never replaced), and the
// state before the last installation, which replaces the one kept.
std::vector<FileChange> KeepSeasonChanges(const std::string& GameDir, const SeasonState& state,
                                          const FileSystem& files);

// Where the parts of a kept season file lie, found without holding its
// track files in memory.
struct KeptSeasonIndex {
  std::string lapTable;
  std::string nameRegion;
  struct Track {
    std::uint64_t offset = 0;  // of its bytes in the season file
    std::uint64_t length = 0;
  };
  std::array<std::optional<Track>, kSlotCount> tracks;  // nothing: no track file
};

// Checks the kept season at path (its length first, then its checksum over
// the whole file, read in pieces, and its form: gp2.exe's two places at
// the edition's offsets and 16 track files in order, none larger than a
// circuit may be) and tells where its parts lie. A failure says why.
Status ReadKeptSeason(const FileSystem& files, const std::string& path, const PatchOffsets& offsets,
                      KeptSeasonIndex& index);

}  // namespace pitboard
