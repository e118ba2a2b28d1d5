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
// dictionary counts at once, and the lap length the header gives (0 when
// it gives none); and its search key (FoundCircuit::SearchKey)
// as the folder's dictionary made it. The texts are views into the
// cache's bytes.
struct CachedFile {
  enum Text { kName, kCountry, kAuthor, kYear, kLaps, kTextCount };
  std::string_view name;
  std::uint64_t length = 0;
  std::int64_t modified = 0;
  TrackFileKind kind = TrackFileKind::Unknown;
  std::uint32_t lengthMetres = 0;  // at most kLongestLapMetres
  std::array<std::string_view, kTextCount> texts;
  std::string_view key;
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
  // What named the folder's search keys: the dictionary's identity (its
  // edition, path, length and time) as the walk that wrote them gave it;
  // empty when the cache does not hold the folder.
  std::string_view DictionaryOf(std::string_view folder) const;
  // The folders the cache holds.
  std::vector<std::string_view> Folders() const;

 private:
  friend class CircuitCacheUpdate;
  struct Record {
    std::size_t start = 0;  // offset of the record
    std::string_view dictionary;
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

// Bytes that grow in place where the system can (realloc), so that a large
// file being made is not held twice each time it outgrows its room.
class GrowingBytes {
 public:
  GrowingBytes() = default;
  ~GrowingBytes();
  GrowingBytes(const GrowingBytes&) = delete;
  GrowingBytes& operator=(const GrowingBytes&) = delete;

  void Append(std::string_view bytes);
  // Writes bytes over those from at on, which must be there.
  void Overwrite(std::size_t at, std::string_view bytes);
  std::string_view view() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The new cache a walk makes: each folder as the old cache holds it when
// none of its files changed, its files as read now where any did. Holds
// the bytes of the changed folders only, so a walk that changes nothing
// costs nothing here.
class CircuitCacheUpdate {
 public:
  // Holds old, which must outlive the update.
  explicit CircuitCacheUpdate(const CircuitCache& old);
  explicit CircuitCacheUpdate(const CircuitCache&& old) = delete;

  // The walk listed folder and found it as the cache holds it.
  void KeepFolder(const std::string& folder);
  // The walk listed folder and read its circuit files: files, in the order
  // of their names, their keys made with the dictionary of that identity.
  void PutFolder(const std::string& folder, std::string_view dictionary,
                 const std::vector<CachedFile>& files);

  // Whether the new cache differs from the old: a folder changed, or (for
  // a whole walk) a folder of the old cache below root was not seen.
  bool Changed(const std::string& root, bool wholeWalk) const;
  // Ends the update and gives the bytes of the new cache file, which live
  // as long as it does; call it once. Folders of the old cache that the walk
  // did not see are kept when they lie outside root or the walk was cut
  // short, and forgotten otherwise (they are gone).
  std::string_view Finish(const std::string& root, bool wholeWalk);

 private:
  const CircuitCache& old_;
  std::set<std::string> seen_;
  std::set<std::string> changed_;
  // The new file as it grows: room for its header, then the records of the
  // changed folders.
  GrowingBytes bytes_;
};

// The checksum that ends a cache file, of the bytes before it; for tests
// and fuzzing that make files whose damage the checksum does not show.
std::uint64_t CircuitCacheChecksum(std::string_view bytes);

// Writes bytes as the cache file at path atomically: a new file is made
// beside it (never over anything that is there), synced, then renamed over
// the old one, so a reader finds the old cache or the new, whole. Makes the
// cache's folder, and the cache folder above it, when missing.
Status SaveCircuitCache(FileSystem& files, const std::string& path, std::string_view bytes);

}  // namespace pitboard
