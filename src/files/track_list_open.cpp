#include <cstdint>

#include "files/track_list.h"
#include "platform/operation_scope.h"
#include "tracks/track_reader.h"

namespace pitboard {
namespace {

// The longest valid track list; bytes after it are never looked at.
constexpr std::uint64_t kLongestTrackList =
    2 + kMaxTrackListEntries * (2 + static_cast<std::uint64_t>(kMaxTrackListPathBytes));

// The row of an entry whose circuit cannot be read: its own name, never the
// texts of the circuit read before it.
std::string MissingFileRow() {
  TrackInfo missing;
  missing.Name = kMissingFile;
  return ListItemText(missing);
}

}  // namespace

OpenedTrackList OpenTrackSet(const std::string& TrackListPath, TrackInfo& info,
                             const Language& language, const FileSystem& files) {
  const OperationScope operation;
  OpenedTrackList opened;
  if (!IsTrackListName(TrackListPath)) return opened;

  std::string bytes;
  const Status read = files.ReadBytes(TrackListPath, 0, kLongestTrackList, bytes);
  if (!read.ok()) {
    opened.outcome = OpenOutcome::CannotOpen;
    opened.status =
        Status::Failure("The file '" + TrackListPath + "' cannot be opened: " + read.error() + ".");
    return opened;
  }

  std::optional<std::vector<std::string>> paths = DecodeTrackList(bytes);
  if (!paths) {
    opened.outcome = OpenOutcome::Invalid;
    opened.status =
        Status::Failure("The file '" + TrackListPath + "' " + kNotValidTrackList + " !");
    return opened;
  }

  opened.outcome = OpenOutcome::Loaded;
  opened.rows.reserve(paths->size());
  for (std::string& path : *paths) {
    CircuitRow& row = opened.rows.emplace_back();
    row.path = std::move(path);
    // The path is only ever read as a circuit file.
    row.kind = TrackRead(row.path, info, language, files).kind;
    row.missing = row.kind == TrackFileKind::Unreadable;
    row.info = info;
    row.text = row.missing ? MissingFileRow() : ListItemText(info);
  }
  return opened;
}

}  // namespace pitboard
