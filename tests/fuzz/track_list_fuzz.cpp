// The track list reader over any bytes, and the writer and reader together:
// a valid list gives back exactly the paths that make its bytes, and the
// paths of any set that a list can hold come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/track_list.h"
#include "fuzz_input.h"
#include "scratch_file.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// A piece of the input as a path. A piece 0x7F, n (two bytes, low first), c
// stands for n bytes c, so that paths around the longest that a list holds
// (32767 bytes) are tried without inputs of that size.
std::string PathOf(std::string_view piece) {
  if (piece.size() == 4 && piece[0] == '\x7F') {
    const std::size_t n = static_cast<unsigned char>(piece[1]) |
                          (static_cast<std::size_t>(static_cast<unsigned char>(piece[2])) << 8);
    return std::string(n, piece[3]);
  }
  return std::string(piece);
}

// The input as a set of paths: its pieces between "\n" bytes.
std::vector<std::string> PathsOf(std::string_view bytes) {
  std::vector<std::string> paths;
  for (;;) {
    const std::size_t end = bytes.find('\n');
    paths.push_back(PathOf(bytes.substr(0, end)));
    if (end == std::string_view::npos) return paths;
    bytes.remove_prefix(end + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The count that a list's first two bytes give.
  const int count = fuzz::FuzzInput(data, size).Int16();

  const auto decoded = DecodeTrackList(bytes);
  if (decoded) {
    Check(bytes.size() >= 2, "a list without its count was read");
    Check(decoded->size() <= 16, "a list of more than 16 circuits was read");
    if (count <= 0) {
      Check(decoded->empty(), "a count of 0 or less gave paths");
    } else {
      Check(decoded->size() == static_cast<std::size_t>(count), "the count was not followed");
      // The list's bytes are those its paths make, and bytes after them.
      const std::string encoded = EncodeTrackList(*decoded);
      Check(bytes.substr(0, encoded.size()) == encoded, "the paths do not make the list again");
    }
  } else if (bytes.size() >= 2) {
    Check(count > 0, "a list with a count of 0 or less was refused");
  }

  const std::vector<std::string> paths = PathsOf(bytes);
  std::string encoded;
  if (EncodeCheckedTrackList(paths, encoded).ok()) {
    const auto again = DecodeTrackList(encoded);
    Check(again && *again == paths, "a written list does not read back as its paths");
  } else {
    Check(encoded.empty(), "paths that no list holds were written");
  }
  return 0;
}
