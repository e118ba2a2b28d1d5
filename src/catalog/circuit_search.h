#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/found_circuit.h"
#include "catalog/search_text.h"
#include "platform/file_system.h"
#include "platform/status.h"
#include "tracks/dictionary.h"

namespace pitboard {

// How far a walk has come. Folders are found as their parents are listed,
// so foldersListed / foldersFound rises towards 1 while the walk goes on
// (it may fall back a little when a listing finds new folders).
struct SearchProgress {
  std::size_t foldersListed = 0;  // listed, or found unreadable and skipped
  std::size_t foldersFound = 1;   // the root, and every folder found in a listing
  std::size_t filesOpened = 0;    // circuit files read, the cache's aside
  std::size_t circuitsFound = 0;
};

// A folder that the walk could not list, and the system's reason.
struct SkippedFolder {
  std::string path;
  std::string reason;
};

// Hears a walk as it goes. Its calls come on the thread that walks, one at
// a time and in order; the walk shares nothing else with other threads, so
// a listener that hands rows to a window's thread copies them there.
class SearchListener {
 public:
  virtual ~SearchListener() = default;
  // Circuits found since the last call: at most a few hundred at a time,
  // and a call at the end of each folder (with none, when it held none, to
  // tell the progress). folders holds every folder found so far, which the
  // circuits' folder() numbers; it only grows, so a listener copies what is
  // new. Both stay valid during the call only. progress counts them in.
  virtual void Found(std::span<const FoundCircuit> circuits, std::span<const std::string> folders,
                     const SearchProgress& progress) = 0;
  // A folder of the tree that could not be listed; the walk goes on.
  virtual void Skipped(const SkippedFolder& folder) { static_cast<void>(folder); }
};

// What to search and how to name what is found.
struct SearchRequest {
  // The folder whose tree is walked; the tool and the windows take the
  // game's trackset folder (TracksetDirIn of the game folder) by default.
  std::string root;
  // The dictionary that renames circuits and countries, as the browser
  // shows them.
  Language language;
  // The cache file (see CircuitCachePath); empty for none.
  std::string cachePath;
  // When set, only the circuits that hold it are kept and handed to the
  // listener (a tool that shows only those spares making the others' rows);
  // a window that filters as the player types leaves it unset.
  std::optional<SearchQuery> only;
};

// Every circuit file of a tree: each ".dat" file (any letter case) whose
// start is a circuit's, read once; files that are no circuit are left out.
struct CircuitSearch {
  // Ok, or why the root itself cannot be walked (missing, not a folder,
  // unreadable), and then nothing was found.
  Status status;
  // The root as walked: made absolute, without a trailing separator.
  std::string root;
  // The full paths of the tree's folders that held circuits, each once;
  // FoundCircuit::folder numbers them.
  std::vector<std::string> folders;
  // In the order found: folders from the root down, a folder's files in
  // the order of their names, then its folders'.
  std::vector<FoundCircuit> circuits;
  std::vector<SkippedFolder> skipped;
  // The walk stopped when asked to: what it found up to then is here.
  bool cancelled = false;
  // The cache could not be written: the search still holds.
  std::string cacheProblem;

  // The full path of a circuit, for the New Set or a track list.
  std::string PathOf(const FoundCircuit& circuit) const;
  // Its folder below the root: "" for the root itself, else a relative
  // path such as "1998/Suzuka pack".
  std::string FolderBelowRoot(const FoundCircuit& circuit) const;
};

// Walks the tree of request.root and reads each circuit file's header once;
// a file that the cache holds with its length and stamp is not opened.
// - A link (to a file or a folder, inside the tree or out of it) is never
//   followed, and so is a junction on Windows: a link is not the player's
//   circuit, and a walk that follows none cannot loop or leave the tree.
//   A folder met twice (a folder mounted into itself) is walked once.
// - Pipes, devices, sockets and hidden entries are left alone.
// - A folder that cannot be listed is reported to the listener and in
//   skipped, and the walk goes on.
// - cancel, when set (from any thread), stops the walk at the next file.
// The cache is then rewritten when anything changed. Safe to run on a
// worker thread: it holds no global state, and several searches may run
// at once.
CircuitSearch SearchCircuits(const SearchRequest& request, FileSystem& files,
                             SearchListener* listener, const std::atomic<bool>* cancel);

// The positions in circuits of those that hold query, in order. A
// substring search over each row's flat search key: ten thousand rows take
// well under a millisecond.
std::vector<std::uint32_t> MatchingCircuits(std::span<const FoundCircuit> circuits,
                                            const SearchQuery& query);

}  // namespace pitboard
