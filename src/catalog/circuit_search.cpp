#include "catalog/circuit_search.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "catalog/circuit_cache.h"
#include "platform/ascii.h"
#include "platform/operation_scope.h"
#include "platform/paths.h"
#include "tracks/info_fields.h"

namespace pitboard {
namespace {

// Rows are handed to the listener at least this often within a folder.
constexpr std::size_t kBatchSize = 256;

bool IsCircuitFileName(const std::string& name) {
  constexpr std::string_view kExtension = ".dat";
  return name.size() > kExtension.size() &&
         platform::EqualIgnoringAsciiCase(
             std::string_view(name).substr(name.size() - kExtension.size()), kExtension);
}

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/';
#else
  return c == '/';
#endif
}

// The root as the walk spells its folders: absolute, so that the cache's
// paths name the same folders from any current folder, and without a
// trailing separator, so that JoinPath doubles none.
std::string WalkRoot(const std::string& root) {
  std::string absolute;
  if (!platform::MakeAbsolute(root, absolute).ok()) absolute = root;
  const std::size_t rootLength = platform::RootLength(absolute);
  while (absolute.size() > rootLength && IsSeparator(absolute.back())) absolute.pop_back();
  return absolute;
}

// The texts of a reading that the cache keeps and a row shows.
CachedFile CachedOf(const std::string& name, std::uint64_t length, std::int64_t modified,
                    TrackFileKind kind, const TrackInfo& info,
                    std::optional<std::uint32_t> lengthMetres) {
  CachedFile file;
  file.name = name;
  file.length = length;
  file.modified = modified;
  file.kind = kind;
  file.lengthMetres = lengthMetres.value_or(0);
  file.texts = {info.Name, info.Country, info.Author, info.Year, info.Laps};
  return file;
}

std::optional<std::uint32_t> LengthOf(const CachedFile& file) {
  if (file.lengthMetres == 0) return std::nullopt;
  return file.lengthMetres;
}

TrackInfo InfoOf(const CachedFile& file) {
  TrackInfo info;
  info.Name = file.texts[CachedFile::kName];
  info.Country = file.texts[CachedFile::kCountry];
  info.Author = file.texts[CachedFile::kAuthor];
  info.Year = file.texts[CachedFile::kYear];
  info.Laps = file.texts[CachedFile::kLaps];
  return info;
}

bool IsCircuit(TrackFileKind kind) {
  return kind == TrackFileKind::InfoHeader || kind == TrackFileKind::GameCircuit;
}

// What names the search keys: the edition, and the dictionary's path,
// length and time (or that there is none), so that an edited dictionary
// makes them anew.
std::string DictionaryIdentity(const Language& language, const FileSystem& files) {
  std::string identity =
      std::to_string(static_cast<int>(language.edition)) + '\n' + language.dictionaryPath + '\n';
  FileStart start;
  if (files.ReadFileStart(language.dictionaryPath, 0, start).ok()) {
    identity += std::to_string(start.length) + '\n' + std::to_string(start.modified);
  } else {
    identity += "none";
  }
  return identity;
}

const CachedFile* FindCached(const std::vector<CachedFile>& cached, const std::string& name) {
  const auto found = std::lower_bound(
      cached.begin(), cached.end(), name,
      [](const CachedFile& file, const std::string& wanted) { return file.name < wanted; });
  return found != cached.end() && found->name == name ? &*found : nullptr;
}

class Walk {
 public:
  Walk(const SearchRequest& request, FileSystem& files, SearchListener* listener,
       const std::atomic<bool>* cancel)
      : request_(request),
        files_(files),
        listener_(listener),
        cancel_(cancel),
        root_(WalkRoot(request.root)),
        cache_(request.cachePath.empty() ? CircuitCache()
                                         : CircuitCache::Load(files, request.cachePath)),
        dictionary_(DictionaryIdentity(request.language, files)),
        update_(cache_) {}

  CircuitSearch Run() {
    // The dictionary is read once for the whole walk.
    const OperationScope operation;
    result_.root = root_;
    FolderDetails rootDetails;
    result_.status = files_.ListFolderDetails(root_, cache_.HasFolder(root_), rootDetails);
    if (!result_.status.ok()) return std::move(result_);
    Remember(rootDetails.device, rootDetails.inode);
    std::vector<std::string> pending;
    ListFolder(root_, rootDetails, pending);
    while (!pending.empty() && !Cancelled()) {
      const std::string folder = std::move(pending.back());
      pending.pop_back();
      FolderDetails details;
      // A folder the cache does not know is read whole: its files' stamps
      // come from their openings, and a look at each would be work twice.
      const Status listed = files_.ListFolderDetails(folder, cache_.HasFolder(folder), details);
      if (!listed.ok()) {
        ++progress_.foldersListed;
        Skip(folder, listed.error());
        continue;
      }
      ListFolder(folder, details, pending);
    }
    result_.cancelled = Cancelled();
    Deliver(true);
    SaveCache();
    return std::move(result_);
  }

 private:
  bool Cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

  // False when the folder was met before under another path.
  bool Remember(std::uint64_t device, std::uint64_t inode) {
    if (device == 0 && inode == 0) return true;
    return visited_.emplace(device, inode).second;
  }

  void Skip(const std::string& folder, const std::string& reason) {
    result_.skipped.push_back({folder, reason});
    if (listener_ != nullptr) listener_->Skipped(result_.skipped.back());
  }

  // Reads the folder's circuit files and queues its folders, which are
  // walked in the order of their names.
  void ListFolder(const std::string& folder, FolderDetails& details,
                  std::vector<std::string>& pending) {
    ++progress_.foldersListed;
    std::sort(details.entries.begin(), details.entries.end(),
              [](const EntryDetails& a, const EntryDetails& b) { return a.name < b.name; });
    const std::vector<CachedFile> cached = cache_.FilesIn(folder);
    // The keys the cache keeps were made with this dictionary: a search
    // may be matched against them without renaming anything.
    const bool keysHold = cache_.HasFolder(folder) && cache_.DictionaryOf(folder) == dictionary_;
    bool same = keysHold;
    std::size_t circuitFiles = 0;
    // What this folder's files read as, for the cache: texts of files read
    // now live in readInfos.
    std::vector<CachedFile> readings;
    std::vector<std::unique_ptr<TrackInfo>> readInfos;
    readings.reserve(details.entries.size());
    readInfos.reserve(details.entries.size());
    // The keys made now, one after the other, and the reading, start and
    // size of each: the readings point into them once the folder is done.
    std::string madeKeys;
    std::vector<std::array<std::size_t, 3>> madeKeyOf;
    madeKeyOf.reserve(details.entries.size());
    const auto keepKey = [&] {
      madeKeyOf.push_back({readings.size() - 1, madeKeys.size(), key_.size()});
      madeKeys += key_;
    };
    std::vector<std::string> subfolders;
    for (const EntryDetails& entry : details.entries) {
      if (Cancelled()) return;  // a folder half read is not kept
      if (entry.hidden) continue;
      if (entry.kind == EntryKind::Folder) {
        if (Remember(entry.device, entry.inode))
          subfolders.push_back(platform::JoinPath(folder, entry.name));
        continue;
      }
      if (entry.kind != EntryKind::RegularFile || !IsCircuitFileName(entry.name)) continue;
      ++circuitFiles;
      const CachedFile* known = FindCached(cached, entry.name);
      if (known != nullptr && entry.examined && known->length == entry.length &&
          known->modified == entry.modified) {
        if (keysHold) {
          readings.push_back(*known);
          if (request_.only && IsCircuit(known->kind) && !request_.only->Matches(known->key)) {
            ++progress_.circuitsFound;
            continue;
          }
          Found(InfoOf(*known), known->kind, LengthOf(*known), entry.name, folder, nullptr);
        } else {
          key_.clear();
          Found(InfoOf(*known), known->kind, LengthOf(*known), entry.name, folder, &key_);
          readings.push_back(*known);
          keepKey();
        }
        continue;
      }
      same = false;
      FileStart start;
      ++progress_.filesOpened;
      if (!files_.ReadFileStartIn(folder, details, entry.name, kTrackHeaderSize, start).ok())
        continue;  // not kept: the next walk tries again
      auto info = std::make_unique<TrackInfo>();
      const TrackFileKind kind = ReadTrackBytesUntranslated(start.bytes, start.length, *info);
      // Only a header tells the length, and only within the bytes read.
      const std::optional<std::uint32_t> lengthMetres =
          kind == TrackFileKind::InfoHeader ? InfoLengthMetres(start.bytes) : std::nullopt;
      // The stamp that the listing saw, where it looked: a change after it
      // then shows at the next walk.
      readings.push_back(CachedOf(entry.name, entry.examined ? entry.length : start.length,
                                  entry.examined ? entry.modified : start.modified, kind, *info,
                                  lengthMetres));
      key_.clear();
      // The texts a row shows, not the whole reading.
      Found(InfoOf(readings.back()), kind, lengthMetres, entry.name, folder, &key_);
      keepKey();
      readInfos.push_back(std::move(info));
    }
    // A file the cache knew that is gone changes the folder too.
    if (same && circuitFiles != cached.size()) same = false;
    if (same) {
      update_.KeepFolder(folder);
    } else {
      for (const auto& [reading, start, size] : madeKeyOf)
        readings[reading].key = std::string_view(madeKeys).substr(start, size);
      update_.PutFolder(folder, dictionary_, readings);
    }
    // The folders go on the stack last name first, so the first comes off
    // first.
    progress_.foldersFound += subfolders.size();
    pending.insert(pending.end(), std::make_move_iterator(subfolders.rbegin()),
                   std::make_move_iterator(subfolders.rend()));
    Deliver(true);
  }

  // A circuit read (or found in the cache) as info: renamed through the
  // dictionary, then kept as a row when the search keeps it. Its search
  // key goes to keyOut, for the cache, when asked for.
  void Found(TrackInfo info, TrackFileKind kind, std::optional<std::uint32_t> lengthMetres,
             const std::string& name, const std::string& folder, std::string* keyOut) {
    if (!IsCircuit(kind)) return;
    // Countries repeat, and so do the names of the game's own circuits
    // (seventeen at most, copied into pack after pack): each is looked up
    // once. Other names hardly repeat.
    if (kind == TrackFileKind::GameCircuit) {
      Rename(gameNames_, info.Name);
    } else {
      Translate(info.Name, request_.language);
    }
    Rename(countries_, info.Country);
    ++progress_.circuitsFound;
    std::string* key = keyOut != nullptr ? keyOut : request_.only ? &key_ : nullptr;
    if (key != nullptr) {
      key->clear();
      AppendSearchKey(info, name, *key);
      if (request_.only && !request_.only->Matches(*key)) return;
    }
    if (result_.folders.empty() || result_.folders.back() != folder)
      result_.folders.push_back(folder);
    result_.circuits.emplace_back(
        info, kind, name, static_cast<std::uint32_t>(result_.folders.size() - 1),
        key != nullptr ? std::optional<std::string_view>(*key) : std::nullopt, lengthMetres);
    Deliver(false);
  }

  // Renames text through renamed, which keeps each text's translation.
  void Rename(std::unordered_map<std::string, std::string>& renamed, std::string& text) {
    auto found = renamed.find(text);
    if (found == renamed.end())
      found = renamed.emplace(text, Translation(text, request_.language)).first;
    text = found->second;
  }

  void Deliver(bool folderEnded) {
    const std::size_t waiting = result_.circuits.size() - delivered_;
    if (waiting == 0 && !folderEnded) return;
    if (!folderEnded && waiting < kBatchSize) return;
    if (listener_ != nullptr)
      listener_->Found(std::span<const FoundCircuit>(result_.circuits).subspan(delivered_),
                       result_.folders, progress_);
    delivered_ = result_.circuits.size();
  }

  void SaveCache() {
    if (request_.cachePath.empty()) return;
    const bool whole = !result_.cancelled;
    if (!update_.Changed(root_, whole)) return;
    const Status saved = SaveCircuitCache(files_, request_.cachePath, update_.Finish(root_, whole));
    if (!saved.ok()) result_.cacheProblem = saved.error();
  }

  const SearchRequest& request_;
  FileSystem& files_;
  SearchListener* listener_;
  const std::atomic<bool>* cancel_;
  std::string root_;
  CircuitCache cache_;
  std::string dictionary_;
  CircuitCacheUpdate update_;
  CircuitSearch result_;
  SearchProgress progress_;
  std::size_t delivered_ = 0;
  std::set<std::pair<std::uint64_t, std::uint64_t>> visited_;
  std::unordered_map<std::string, std::string> countries_;
  std::unordered_map<std::string, std::string> gameNames_;
  std::string key_;  // a circuit's search key, when only some are kept
};

}  // namespace

std::string CircuitSearch::PathOf(const FoundCircuit& circuit) const {
  return platform::JoinPath(folders.at(circuit.folder()), std::string(circuit.FileName()));
}

std::string CircuitSearch::FolderBelowRoot(const FoundCircuit& circuit) const {
  const std::string& folder = folders.at(circuit.folder());

  if (folder.size() <= root.size()) return {};
  std::size_t start = root.size();
  while (start < folder.size() && IsSeparator(folder[start])) ++start;
  return folder.substr(start);
}

CircuitSearch SearchCircuits(const SearchRequest& request, FileSystem& files,
                             SearchListener* listener, const std::atomic<bool>* cancel) {
  return Walk(request, files, listener, cancel).Run();
}

std::vector<std::uint32_t> MatchingCircuits(std::span<const FoundCircuit> circuits,
                                            const SearchQuery& query) {
  std::vector<std::uint32_t> matching;
  for (std::size_t i = 0; i < circuits.size(); ++i)
    if (query.Matches(circuits[i].SearchKey())) matching.push_back(static_cast<std::uint32_t>(i));
  return matching;
}

}  // namespace pitboard
