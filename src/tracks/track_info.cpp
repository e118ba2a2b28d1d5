/*
 * Builds a circuit's display texts; DosToWin returns converted copies, so the stored fields keep
 * their bytes.
 */
#include "tracks/track_info.h"

#include "tracks/code_page.h"

namespace pitboard {

std::string ListItemText(const TrackInfo& info) {
  // An empty field still leaves its separator, so three empty fields give ", , ".
  return DosToWin(info.Name) + ", " + DosToWin(info.Country) + ", " + info.Year;
}

std::array<std::string, 8> InformationLabels(const TrackInfo& info) {
  return {DosToWin(info.Name), DosToWin(info.Country),     info.Editor, info.Author, info.Year,
          info.Event,          DosToWin(info.Description), info.Laps};
}

}  // namespace pitboard
