#include "game/installed_set.h"

#include "game/game_folder.h"
#include "tracks/track_reader.h"

namespace pitboard {

std::array<std::string, kSlotCount> ReadActualSet(const std::string& GameDir, TrackInfo& info,
                                                  const Language& language,
                                                  const FileSystem& files) {
  std::array<std::string, kSlotCount> rows;
  for (int k = 1; k <= kSlotCount; ++k) {
    const std::string path = F1CT(GameDir, k);
    if (files.IsFile(path)) {
      TrackRead(path, info, language, files);
    } else {
      // A missing track file is no error: only its name says so, and the
      // other fields keep the previous circuit's values.
      info.Name = kMissingFile;
    }
    rows[static_cast<std::size_t>(k - 1)] = ListItemText(info);
  }
  return rows;
}

}  // namespace pitboard
