/*
 * Opens a track list and hands back the paths of its rows, turning an outcome other than a loaded
 * list into a refusal.
 */
#include "cli/track_list_reading.h"

#include "cli/command_error.h"
#include "files/track_list.h"

namespace pitboard::cli {

std::vector<std::string> ReadTrackListPaths(const std::string& path, const Language& language,
                                            TrackInfo& info, const FileSystem& files) {
  OpenedTrackList opened = OpenTrackSet(path, info, language, files);
  switch (opened.outcome) {
    case OpenOutcome::NotATrackList:
      // Refuse does not return, so control does not fall into the next case.
      Refuse(path + ": not a track list (its name must end in .trk)");
    case OpenOutcome::CannotOpen:
    case OpenOutcome::Invalid:
      Refuse(opened.status.error());  // names the file and the reason
    case OpenOutcome::Loaded:
      break;
  }
  return PathsOf(opened.rows);
}

}  // namespace pitboard::cli
