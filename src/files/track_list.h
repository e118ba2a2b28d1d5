#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"
#include "tracks/circuit_row.h"
#include "tracks/dictionary.h"
#include "tracks/game_circuits.h"
#include "tracks/track_info.h"

namespace pitboard {

// A track list holds a New Set: at most as many circuits as the season has.
inline constexpr int kMaxTrackListEntries = static_cast<int>(kSeasonSize);
inline constexpr std::size_t kMaxTrackListPathBytes = 32767;
inline constexpr const char* kNotValidTrackList = "is not a valid track list";

// True when the last three characters of path, lower-cased, are "trk"
// (a track list) or "trs" (a track set).
bool IsTrackListName(const std::string& path);
bool IsTrackSetName(const std::string& path);

// The bytes of a track list holding paths (1 to 16, each at most 32767
// bytes): a signed 16-bit count, then for each path its signed 16-bit length
// and its bytes, little-endian, nothing else. The paths are texts of the
// system's encoding, and their bytes the stored text that older programs
// read (platform/stored_text.h). Empty for paths that no track list can hold
// (see EncodeCheckedTrackList).
std::string EncodeTrackList(const std::vector<std::string>& paths);

// Refuses, with a message, paths that no track list can hold: none, more
// than 16, or one whose stored text is longer than kMaxTrackListPathBytes;
// for the others, the bytes of EncodeTrackList in bytes, each path's stored
// text made once (else bytes is empty).
Status EncodeCheckedTrackList(const std::vector<std::string>& paths, std::string& bytes);

// The paths of a track list, in the system's encoding, or nothing when the
// bytes are not a valid one (count above 16, a negative length, data past
// the end). A count of 0 or less gives no paths.
std::optional<std::vector<std::string>> DecodeTrackList(std::string_view bytes);

// Writes a track list; an existing file is replaced only once the new one is
// complete, so a failed save leaves the old list as it was.
Status SaveTrackList(const std::string& path, const std::vector<std::string>& paths,
                     FileSystem& files);

enum class OpenOutcome {
  NotATrackList,  // the name does not end in "trk": nothing read
  CannotOpen,     // no such file, or it cannot be read
  Invalid,        // not a valid track list: nothing loaded
  Loaded,
};

struct OpenedTrackList {
  OpenOutcome outcome = OpenOutcome::NotATrackList;
  Status status;                 // the message for CannotOpen and Invalid
  std::vector<CircuitRow> rows;  // one for each path of the list, in its order
};

// Reads the track list at TrackListPath: its paths and, reading each circuit
// into info, their rows. A circuit file that cannot be read keeps its path;
// its row reads "Missing File, , ".
OpenedTrackList OpenTrackSet(const std::string& TrackListPath, TrackInfo& info,
                             const Language& language, const FileSystem& files);

}  // namespace pitboard
