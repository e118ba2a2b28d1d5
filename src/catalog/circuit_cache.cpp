#include "catalog/circuit_cache.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <stdexcept>

#include "platform/paths.h"
#include "tracks/info_fields.h"

namespace pitboard {
namespace {

// The file's mark and version. A file of any other version is not read: a
// new layout needs a new number, and the cache is rebuilt.
constexpr std::string_view kMark = "PBCACHE\x1A";
constexpr std::uint32_t kVersion = 3;

// Bounds that no cache of ours passes, so that a damaged count or length
// is caught before it is believed.
constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 30;
constexpr std::size_t kLongestPath = 1 << 15;
constexpr std::size_t kLongestName = 1 << 12;
constexpr std::size_t kLongestText = kTrackHeaderSize;
constexpr std::size_t kLongestKey = 1 << 15;
constexpr std::size_t kLongestDictionary = 1 << 13;
constexpr std::size_t kChecksumSize = 8;

// FNV-1a over the bytes taken eight at a time (little-endian), then the
// rest one by one: it finds damage, which is all it is for, at the speed
// of reading the bytes.
std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = 14695981039346656037ULL;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&word, bytes.data() + i, 8);  // one load, not eight
    } else {
      for (int k = 0; k < 8; ++k)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
    }
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 29;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return hash;
}

// A number of size bytes, little-endian; appended at once, as a cache of
// ten thousand files puts some forty of them for each.
void PutNumber(std::string& out, std::uint64_t value, int size) {
  char bytes[8];
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  out.append(bytes, static_cast<std::size_t>(size));
}

// Reads the bytes of a cache file in order, refusing any read past their end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Number(std::uint64_t& value, int size) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(size)) return false;
    value = 0;
    for (int i = 0; i < size; ++i)
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return true;
  }

  bool Text(std::string_view& text, int lengthSize, std::size_t longest) {
    std::uint64_t length = 0;
    if (!Number(length, lengthSize) || length > longest || length > bytes_.size() - pos_)
      return false;
    text = bytes_.substr(pos_, static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return true;
  }

  void Skip(std::size_t count) { pos_ += std::min(count, bytes_.size() - pos_); }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The smallest file entry: a name's length, the length, the stamp, the
// kind, the lap length, five text lengths and the key's.
constexpr std::size_t kSmallestFile = 2 + 8 + 8 + 1 + 4 + 2 * CachedFile::kTextCount + 2;

bool ReadFile(Reader& reader, CachedFile& file) {
  std::uint64_t length = 0, modified = 0, kind = 0, lapMetres = 0;
  if (!reader.Text(file.name, 2, kLongestName) || file.name.empty() || !reader.Number(length, 8) ||
      !reader.Number(modified, 8) || !reader.Number(kind, 1) || !reader.Number(lapMetres, 4) ||
      lapMetres > kLongestLapMetres)
    return false;
  if (kind != static_cast<std::uint64_t>(TrackFileKind::Unknown) &&
      kind != static_cast<std::uint64_t>(TrackFileKind::InfoHeader) &&
      kind != static_cast<std::uint64_t>(TrackFileKind::GameCircuit))
    return false;
  file.length = length;
  file.modified = static_cast<std::int64_t>(modified);
  file.kind = static_cast<TrackFileKind>(kind);
  file.lengthMetres = static_cast<std::uint32_t>(lapMetres);
  for (std::string_view& text : file.texts)
    if (!reader.Text(text, 2, kLongestText)) return false;
  return reader.Text(file.key, 2, kLongestKey);
}

// Writes a record into room made for it beforehand, so that a folder's ten
// thousand numbers and texts cost a copy each, not a string's growth.
class Writer {
 public:
  explicit Writer(std::string& out, std::size_t room) : out_(out), at_(out.size()) {
    out_.resize(at_ + room);
  }
  ~Writer() { out_.resize(at_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Number(std::uint64_t value, int size) {
    char bytes[8];
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    Bytes(std::string_view(bytes, static_cast<std::size_t>(size)));
  }
  void Bytes(std::string_view bytes) {
    // The room is counted from the same texts: never short, but a miscount
    // must not write past it.
    if (bytes.size() > out_.size() - at_) throw std::length_error("cache record");
    if (!bytes.empty()) std::memcpy(out_.data() + at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }

 private:
  std::string& out_;
  std::size_t at_;
};

// The most bytes that PutFile writes for file.
std::size_t FileRoom(const CachedFile& file) {
  std::size_t room = kSmallestFile + file.name.size() + file.key.size();
  for (const std::string_view text : file.texts) room += text.size();
  return room;
}

void PutFile(Writer& out, const CachedFile& file) {
  out.Number(file.name.size(), 2);
  out.Bytes(file.name);
  out.Number(file.length, 8);
  out.Number(static_cast<std::uint64_t>(file.modified), 8);
  out.Number(static_cast<std::uint64_t>(file.kind), 1);
  out.Number(file.lengthMetres <= kLongestLapMetres ? file.lengthMetres : 0, 4);
  for (const std::string_view text : file.texts) {
    const std::string_view kept = text.substr(0, kLongestText);
    out.Number(kept.size(), 2);
    out.Bytes(kept);
  }
  // A key too long to keep is kept as none, which no search finds in.
  const std::string_view key = file.key.size() <= kLongestKey ? file.key : std::string_view();
  out.Number(key.size(), 2);
  out.Bytes(key);
}

// Whether folder is root or lies below it.
bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

bool IsBelow(std::string_view folder, const std::string& root) {
  if (folder.substr(0, root.size()) != root) return false;
  if (folder.size() == root.size()) return true;
  return (!root.empty() && IsSeparator(root.back())) || IsSeparator(folder[root.size()]);
}

}  // namespace

std::uint64_t CircuitCacheChecksum(std::string_view bytes) { return Checksum(bytes); }

std::string CircuitCachePath() {
  const std::string cacheFolder = platform::UserCacheFolder();
  if (cacheFolder.empty()) return {};
  return platform::JoinPath(platform::JoinPath(cacheFolder, "pitboard"), "circuits.cache");
}

CircuitCache CircuitCache::Load(const FileSystem& files, const std::string& path) {
  std::string bytes;
  const Status read = ReadWholeFile(files, path, kLargestFile, bytes);
  if (!read.ok()) {
    CircuitCache cache;
    cache.problem_ = read.error();
    return cache;
  }
  return FromBytes(std::move(bytes));
}

CircuitCache CircuitCache::FromBytes(std::string bytes) {
  CircuitCache cache;
  cache.bytes_ = std::move(bytes);
  const std::string_view all(cache.bytes_);
  const auto refuse = [](const char* why) {
    CircuitCache empty;
    empty.problem_ = why;
    return empty;
  };
  if (all.size() < kMark.size() + 8 + kChecksumSize || all.substr(0, kMark.size()) != kMark)
    return refuse("not a cache file");
  // The version comes first: another version may check itself otherwise.
  const std::string_view body = all.substr(0, all.size() - kChecksumSize);
  Reader reader(body);
  std::uint64_t version = 0, folderCount = 0;
  reader.Skip(kMark.size());  // checked above
  if (!reader.Number(version, 4) || version != kVersion) return refuse("another version");
  Reader checksum(all.substr(body.size()));
  std::uint64_t stored = 0;
  if (!checksum.Number(stored, 8) || stored != Checksum(body)) return refuse("damaged");
  if (!reader.Number(folderCount, 4) || folderCount > reader.remaining() / 8)
    return refuse("damaged");
  for (std::uint64_t f = 0; f < folderCount; ++f) {
    std::string_view folder;
    Record record;
    record.start = reader.position();
    std::uint64_t fileCount = 0;
    if (!reader.Text(folder, 4, kLongestPath) || folder.empty() ||
        !reader.Text(record.dictionary, 2, kLongestDictionary) || !reader.Number(fileCount, 4) ||
        fileCount > reader.remaining() / kSmallestFile)
      return refuse("damaged");
    record.filesStart = reader.position();
    record.fileCount = static_cast<std::uint32_t>(fileCount);
    std::string_view previous;
    for (std::uint64_t i = 0; i < fileCount; ++i) {
      CachedFile file;
      // Names in order and each once, so a folder's files are looked up by
      // halving.
      if (!ReadFile(reader, file) || (i > 0 && !(previous < file.name))) return refuse("damaged");
      previous = file.name;
    }
    record.end = reader.position();
    if (!cache.folders_.emplace(folder, record).second) return refuse("damaged");
  }
  if (reader.remaining() != 0) return refuse("damaged");
  return cache;
}

bool CircuitCache::HasFolder(std::string_view folder) const {
  return folders_.find(folder) != folders_.end();
}

std::vector<CachedFile> CircuitCache::FilesIn(std::string_view folder) const {
  std::vector<CachedFile> files;
  const auto found = folders_.find(folder);
  if (found == folders_.end()) return files;
  const Record& record = found->second;
  // Checked whole when loaded: each read succeeds.
  Reader reader(std::string_view(bytes_).substr(record.filesStart, record.end - record.filesStart));
  files.resize(record.fileCount);
  for (CachedFile& file : files) static_cast<void>(ReadFile(reader, file));
  return files;
}

std::string_view CircuitCache::DictionaryOf(std::string_view folder) const {
  const auto found = folders_.find(folder);
  return found != folders_.end() ? found->second.dictionary : std::string_view();
}

std::vector<std::string_view> CircuitCache::Folders() const {
  std::vector<std::string_view> folders;
  folders.reserve(folders_.size());
  for (const auto& [folder, record] : folders_) folders.push_back(folder);
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::string_view CircuitCache::RecordBytes(std::string_view folder) const {
  const auto found = folders_.find(folder);
  if (found == folders_.end()) return {};
  const Record& record = found->second;
  return std::string_view(bytes_).substr(record.start, record.end - record.start);
}

// The new records go straight into the bytes of the new file, after room
// for its mark, version and count: the file is never copied whole.
constexpr std::size_t kHeaderSize = kMark.size() + 4 + 4;

GrowingBytes::~GrowingBytes() { std::free(data_); }

void GrowingBytes::Append(std::string_view bytes) {
  if (bytes.size() > capacity_ - size_) {
    const std::size_t wanted = std::max({size_ + bytes.size(), 2 * capacity_, std::size_t{4096}});
    void* grown = std::realloc(data_, wanted);
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
  }
  if (!bytes.empty()) std::memcpy(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void GrowingBytes::Overwrite(std::size_t at, std::string_view bytes) {
  std::memcpy(data_ + at, bytes.data(), std::min(bytes.size(), size_ - at));
}

CircuitCacheUpdate::CircuitCacheUpdate(const CircuitCache& old) : old_(old) {
  bytes_.Append(std::string(kHeaderSize, '\0'));
}

void CircuitCacheUpdate::KeepFolder(const std::string& folder) { seen_.insert(folder); }

void CircuitCacheUpdate::PutFolder(const std::string& folder, std::string_view dictionary,
                                   const std::vector<CachedFile>& files) {
  // A folder twice would make the file one that is not read back.
  if (!seen_.insert(folder).second) return;
  changed_.insert(folder);
  const std::string_view kept =
      dictionary.size() <= kLongestDictionary ? dictionary : std::string_view();
  std::size_t room = 4 + folder.size() + 2 + kept.size() + 4;
  for (const CachedFile& file : files) room += FileRoom(file);
  std::string record;
  {
    Writer out(record, room);
    out.Number(folder.size(), 4);
    out.Bytes(folder);
    out.Number(kept.size(), 2);
    out.Bytes(kept);
    out.Number(files.size(), 4);
    for (const CachedFile& file : files) PutFile(out, file);
  }
  bytes_.Append(record);
}

bool CircuitCacheUpdate::Changed(const std::string& root, bool wholeWalk) const {
  if (!changed_.empty()) return true;
  if (!wholeWalk) return false;
  for (const std::string_view folder : old_.Folders())
    if (IsBelow(folder, root) && seen_.count(std::string(folder)) == 0) return true;
  return false;
}

std::string_view CircuitCacheUpdate::Finish(const std::string& root, bool wholeWalk) {
  std::uint64_t count = changed_.size();
  for (const std::string_view folder : old_.Folders()) {
    const std::string name(folder);
    if (changed_.count(name) != 0) continue;
    if (seen_.count(name) == 0 && wholeWalk && IsBelow(folder, root)) continue;  // gone
    bytes_.Append(old_.RecordBytes(folder));
    ++count;
  }
  std::string header(kMark);
  PutNumber(header, kVersion, 4);
  PutNumber(header, count, 4);
  bytes_.Overwrite(0, header);
  std::string checksum;
  PutNumber(checksum, Checksum(bytes_.view()), 8);
  bytes_.Append(checksum);
  return bytes_.view();
}

namespace {

std::string ParentOf(const std::string& path) {
  const std::size_t cut = path.find_last_of(
#ifdef _WIN32
      "\\/"
#else
      "/"
#endif
  );
  if (cut == std::string::npos) return {};
  return path.substr(0, std::max(cut, platform::RootLength(path)));
}

Status MakeFolderOnce(FileSystem& files, const std::string& folder) {
  if (folder.empty() || files.IsFolder(folder)) return Status::Ok();
  const Status made = files.CreateFolder(folder);
  // Another program may have made it meanwhile.
  if (!made.ok() && files.IsFolder(folder)) return Status::Ok();
  return made;
}

}  // namespace

Status SaveCircuitCache(FileSystem& files, const std::string& path, std::string_view bytes) {
  const std::string folder = ParentOf(path);
  if (!files.IsFolder(folder)) {
    // The system's cache folder may not exist yet; the folder above it must.
    Status made = MakeFolderOnce(files, ParentOf(folder));
    if (made.ok()) made = MakeFolderOnce(files, folder);
    if (!made.ok()) return made;
  }
  // A new file of a name of its own: two programs saving at once never
  // write into one file, and a file left by a crash is never written into.
  std::random_device random;
  std::string fresh;
  Status created = Status::Failure("no name left");
  for (int attempt = 0; attempt < 8; ++attempt) {
    char suffix[20];
    std::snprintf(suffix, sizeof suffix, ".%08x.new", static_cast<unsigned>(random()));
    fresh = path + suffix;
    created = files.CreateNewFile(fresh, bytes);
    if (created.ok()) break;
    EntryKind kind = EntryKind::Absent;
    if (!files.ExamineEntry(fresh, kind).ok() || kind == EntryKind::Absent) return created;
  }
  if (!created.ok()) return created;
  Status status = files.SyncFile(fresh);
  if (status.ok()) status = files.RenameFile(fresh, path);
  if (!status.ok()) {
    static_cast<void>(files.DeleteFile(fresh));  // best effort: the failure is the news
    return status;
  }
  return files.SyncFolder(folder);
}

}  // namespace pitboard
