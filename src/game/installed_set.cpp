#include "game/installed_set.h"

#include "game/game_folder.h"
#include "tracks/track_reader.h"

namespace pitboard {

std::vector<CircuitRow> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                      const Language& language, const FileSystem& files) {
  std::vector<CircuitRow> rows(kSlotCount);
  for (int k = 1; k <= kSlotCount; ++k) {
    CircuitRow& row = rows[static_cast<std::size_t>(k - 1)];
    row.path = F1CT(GameDir, k);
    row.missing = !files.IsFile(row.path);
    if (row.missing) {
      // A missing track file is no error: only its name says so, and the
      // other fields keep the previous circuit's values.
      info.Name = kMissingFile;
    } else {
      row.kind = TrackRead(row.path, info, language, files);
    }
    row.info = info;
    row.text = ListItemText(info);
  }
  return rows;
}

}  // namespace pitboard
