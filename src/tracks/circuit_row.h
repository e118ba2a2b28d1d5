#pragma once

#include <string>
#include <vector>

#include "tracks/track_info.h"
#include "tracks/track_reader.h"

namespace pitboard {

// One row of a list of circuits (the installed set, an opened track list):
// the file it stands for, what reading it found and the texts that follow.
struct CircuitRow {
  std::string path;
  bool missing = false;  // no file at path when it was read
  TrackFileKind kind = TrackFileKind::Unreadable;
  // The current TrackInfo as it stood after reading this row: the fields a
  // reading does not set are those of the row read before it.
  TrackInfo info;
  // The row's list item text.
  std::string text;
};

// The paths of rows, in their order.
std::vector<std::string> PathsOf(const std::vector<CircuitRow>& rows);

}  // namespace pitboard
