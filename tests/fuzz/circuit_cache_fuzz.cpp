// The cache file's reader over any bytes behind a good mark, version and
// checksum, so that every count and length in them is believed or refused
// by its own check: whatever is read back reads the same when written
// again, and nothing is read past the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/circuit_cache.h"
#include "scratch_file.h"

namespace {

using namespace pitboard;
using fuzz::Check;

std::string WithChecksum(std::string bytes) {
  const std::uint64_t sum = CircuitCacheChecksum(bytes);
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((sum >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The mark and version 3, then the input as the rest of the file.
  std::string bytes("PBCACHE\x1A\x03\x00\x00\x00", 12);
  bytes.append(reinterpret_cast<const char*>(data), size);
  const CircuitCache cache = CircuitCache::FromBytes(WithChecksum(bytes));
  if (cache.empty()) return 0;
  // What was believed is written again as it was read.
  const CircuitCache none;
  CircuitCacheUpdate update(none);
  for (const std::string_view folder : cache.Folders())
    update.PutFolder(std::string(folder), cache.DictionaryOf(folder), cache.FilesIn(folder));
  const CircuitCache again = CircuitCache::FromBytes(std::string(update.Finish("", false)));
  Check(again.Folders() == cache.Folders(), "the folders read back");
  for (const std::string_view folder : cache.Folders()) {
    Check(again.DictionaryOf(folder) == cache.DictionaryOf(folder), "a dictionary reads back");
    const auto before = cache.FilesIn(folder);
    const auto after = again.FilesIn(folder);
    Check(before.size() == after.size(), "the files read back");
    for (std::size_t i = 0; i < before.size(); ++i)
      Check(before[i].name == after[i].name && before[i].length == after[i].length &&
                before[i].modified == after[i].modified && before[i].kind == after[i].kind &&
                before[i].lengthMetres == after[i].lengthMetres &&
                before[i].texts == after[i].texts && before[i].key == after[i].key,
            "a file reads back");
  }
  return 0;
}
