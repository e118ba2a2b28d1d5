#include "files/track_list.h"

#include <cstdint>
#include <utility>

#include "platform/ascii.h"
#include "platform/stored_text.h"

namespace pitboard {
namespace {

// The last three characters of path, lower-cased, equal ending.
bool EndsWithLowerCased(const std::string& path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  return platform::EqualIgnoringAsciiCase(
      std::string_view(path).substr(path.size() - ending.size()), ending);
}

void AppendInt16(std::string& out, std::size_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Reads a signed little-endian 16-bit number at pos; nothing when the two
// bytes are not both there.
std::optional<int> ReadInt16(std::string_view bytes, std::size_t pos) {
  if (bytes.size() < 2 || pos > bytes.size() - 2) return std::nullopt;
  const auto low = static_cast<unsigned char>(bytes[pos]);
  const auto high = static_cast<unsigned char>(bytes[pos + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace

bool IsTrackListName(const std::string& path) { return EndsWithLowerCased(path, "trk"); }

bool IsTrackSetName(const std::string& path) { return EndsWithLowerCased(path, "trs"); }

Status EncodeCheckedTrackList(const std::vector<std::string>& paths, std::string& bytes) {
  bytes.clear();
  if (paths.empty() || paths.size() > static_cast<std::size_t>(kMaxTrackListEntries))
    return Status::Failure("A track list holds 1 to " + std::to_string(kMaxTrackListEntries) +
                           " circuits; this set has " + std::to_string(paths.size()) + ".");
  std::string out;
  AppendInt16(out, paths.size());
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::string stored = platform::SystemTextToStoredText(paths[k]);
    if (stored.size() > kMaxTrackListPathBytes)
      return Status::Failure("The path of circuit " + std::to_string(k + 1) + " is " +
                             std::to_string(stored.size()) +
                             " bytes long; a track list holds paths of at most " +
                             std::to_string(kMaxTrackListPathBytes) + " bytes.");
    AppendInt16(out, stored.size());
    out += stored;
  }
  bytes = std::move(out);
  return Status::Ok();
}

std::string EncodeTrackList(const std::vector<std::string>& paths) {
  // The message is not wanted here: no bytes stand for paths that no list holds.
  std::string bytes;
  static_cast<void>(EncodeCheckedTrackList(paths, bytes));
  return bytes;
}

std::optional<std::vector<std::string>> DecodeTrackList(std::string_view bytes) {
  const std::optional<int> count = ReadInt16(bytes, 0);
  if (!count || *count > kMaxTrackListEntries) return std::nullopt;
  std::vector<std::string> paths;
  std::size_t pos = 2;
  for (int k = 0; k < *count; ++k) {
    const std::optional<int> length = ReadInt16(bytes, pos);
    if (!length || *length < 0) return std::nullopt;
    pos += 2;
    const auto size = static_cast<std::size_t>(*length);
    if (size > bytes.size() - pos) return std::nullopt;
    paths.push_back(platform::StoredTextToSystemText(bytes.substr(pos, size)));
    pos += size;
  }
  // Bytes after the last entry are not looked at, as the list's reader never did.
  return paths;
}

}  // namespace pitboard
