#include "game/installed_set.h"

#include "game/game_folder.h"
#include "platform/operation_scope.h"
#include "tracks/track_reader.h"

namespace pitboard {

std::vector<CircuitRow> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                      const Language& language, const FileSystem& files) {
  return ReadActualSet(GameDir, info, language, files, {});
}

std::vector<CircuitRow> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                      const Language& language, const FileSystem& files,
                                      const std::array<const std::string*, kSlotCount>& known) {
  const OperationScope operation;
  std::vector<CircuitRow> rows(kSlotCount);
  for (int k = 1; k <= kSlotCount; ++k) {
    CircuitRow& row = rows[static_cast<std::size_t>(k - 1)];
    row.path = F1CT(GameDir, k);
    const std::string* bytes = known[static_cast<std::size_t>(k - 1)];
    if (bytes != nullptr) {
      row.kind = ReadTrackBytes(std::string_view(*bytes).substr(0, kTrackHeaderSize), bytes->size(),
                                info, language);
    } else {
      // One attempt tells whether the file is there and reads it; a
      // missing file changes nothing in the reading.
      const TrackReading reading = TrackRead(row.path, info, language, files);
      row.missing = reading.missing;
      row.kind = reading.kind;
    }
    // A missing track file is no error: only its name says so, and the
    // other fields keep the previous circuit's values.
    if (row.missing) info.Name = kMissingFile;
    row.info = info;
    row.text = ListItemText(info);
  }
  return rows;
}

}  // namespace pitboard
