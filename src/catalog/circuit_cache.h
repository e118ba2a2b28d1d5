#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_system.h"
#include "platform/status.h"
#include "tracks/track_reader.h"

namespace pitboard {

// The user's cache file, in the platform's cache folder
// ("pitboard/circuits.cache" below it); empty where the system has none.
std::string CircuitCachePath();

// One circuit file as the cache keeps it: its name in its folder, its
// length and stamp when it was read, and what reading it found, with the
// header's texts before the dictionary renamed them, so that a changed
// dictionary counts at once. The texts are views into the cache's bytes.
struct CachedFile {
  enum Text { kName, kCountry, kAuthor, kYear, kLaps, kTextCount };
  std::string_view name;
  std::uint64_t length = 0;
  std::int64_t modified = 0;
  TrackFileKind kind = TrackFileKind::Unknown;
  std::array<std::string_view, kTextCount> texts;
};

// The cache file's bytes, checked whole before anything is taken from them:
// its mark and version, a checksum, and every count and length against the
// bytes that remain. Files that are not to be trusted (damaged, cut, of
// another version, unreadable) make an empty cache, never a failure; the
// search then reads every file and writes the cache anew. The cache keeps
// its bytes as they are and reads a folder's files only when asked, so it
// costs little more memory than its file.
class CircuitCache {
 public:
  CircuitCache() = default;
  // The cache in the file at path; empty when there is none or it cannot
  // be trusted (problem() tells why, for tests and the curious).
  static CircuitCache Load(const FileSystem& files, const std::string& path);
  // The cache that bytes hold; empty when they cannot be trusted.
  static CircuitCache FromBytes(std::string bytes);

  bool empty() const { return folders_.empty(); }
  const std::string& problem() const { return problem_; }

  // Whether the cache holds the folder at path (as the walk spells it).
  bool HasFolder(std::string_view folder) const;
  // The files of the folder at path, in the order of their names; nothing
  // when the cache does not hold the folder.
  std::vector<CachedFile> FilesIn(std::string_view folder) const;
  // The folders the cache holds.
  std::vector<std::string_view> Folders() const;

 private:
  friend class CircuitCacheUpdate;
  struct Record {
    std::size_t filesStart = 0;  // offset of the folder's first file
    std::uint32_t fileCount = 0;
    std::size_t end = 0;  // offset after the folder's last file
  };
  // The folder's record as bytes of a cache file.
  std::string_view RecordBytes(std::string_view folder) const;

  std::string bytes_;
  std::unordered_map<std::string_view, Record> folders_;
  std::string problem_;
};

// The new cache a walk makes: each folder as the old cache holds it when
// none of its files changed, its files as read now where any did. Holds
// the bytes of the changed folders only, so a walk that changes nothing
// costs nothing here.
class CircuitCacheUpdate {
 public:
  explicit CircuitCacheUpdate(const CircuitCache& old);

  // The walk listed folder and found it as the cache holds it.
  void KeepFolder(const std::string& folder);
  // The walk listed folder and read its circuit files: files, in the order
  // of their names.
  void PutFolder(const std::string& folder, const std::vector<CachedFile>& files);

  // Whether the new cache differs from the old: a folder changed, or (for
  // a whole walk) a folder of the old cache below root was not seen.
  bool Changed(const std::string& root, bool wholeWalk) const;
  // The bytes of the new cache file, which the update hands over (it is
  // empty after). Folders of the old cache that the walk did not see are
  // kept when they lie outside root or the walk was cut short, and
  // forgotten otherwise (they are gone).
  std::string TakeBytes(const std::string& root, bool wholeWalk);

 private:
  const CircuitCache& old_;
  std::set<std::string> seen_;
  std::set<std::string> changed_;
  // The new file as it grows: room for its header, then the records of the
  // changed folders.
  std::string bytes_;
};

// Writes bytes as the cache file at path atomically: a new file is made
// beside it (never over anything that is there), synced, then renamed over
// the old one, so a reader finds the old cache or the new, whole. Makes the
// cache's folder, and the cache folder above it, when missing.
Status SaveCircuitCache(FileSystem& files, const std::string& path, const std::string& bytes);

}  // namespace pitboard
