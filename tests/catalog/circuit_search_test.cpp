#include "catalog/circuit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/circuit_cache.h"
#include "platform/paths.h"
#include "support/circuit_files.h"
#include "support/faulty_file_system.h"
#include "support/temp_folder.h"
#include "tracks/game_circuits.h"

namespace pitboard {
namespace {

using platform::JoinPath;
using testing::FaultyFileSystem;
using testing::HeaderCircuitFile;
using testing::TempFolder;

TrackInfo Header(const std::string& name, const std::string& country, const std::string& author,
                 const std::string& year) {
  return TrackInfo{name, country, "Editor", author, year, "Event", "Description", "53"};
}

// Paths below the root, written with "/" and spelt with the system's separator.
std::string Below(std::string relative) {
  std::replace(relative.begin(), relative.end(), '/', platform::kDirSep);
  return relative;
}

// The tree of circuits that every search test walks: circuits at the root
// and in nested folders, with accents in code page 437 (the circuit's names)
// and 1252 (the author); files that are no circuit, a hidden folder, and a
// folder that cannot be listed.
class CircuitSearchTest : public ::testing::Test {
 protected:
  CircuitSearchTest() {
    Write("suzuka98.dat", HeaderCircuitFile(Header("Suzuka", "Japan", "Ayrton Fan", "1998")));
    // 0x81 is the code page 437 u with diaeresis.
    Write("Saisons/1997/nurburg.DAT", HeaderCircuitFile(Header("N\x81rburgring", "Germany",
                                                               "Jos\xE9 Pi\xF1"
                                                               "a",
                                                               "1997")));
    Write("Saisons/1997/readme.txt", "not a circuit");
    Write("Saisons/1997/broken.dat", "neither kind of circuit");
    Write("Saisons/f1ct04.dat", testing::GameCircuitFile(kSeason[3].length));
    Write("Locked/inside.dat", HeaderCircuitFile(Header("Inside", "Nowhere", "Nobody", "2000")));
    Write(".hidden/secret.dat", HeaderCircuitFile(Header("Secret", "Nowhere", "Nobody", "2000")));
    testing::HideFile(JoinPath(root_, ".hidden"));
    files_.FailReadsOf(JoinPath(root_, "Locked"));
    request_.root = root_;
    request_.language = Language{Edition::English, tree_.Join("no-such-language.dic")};
    request_.cachePath = cachePath_;
  }

  void Write(const std::string& relative, const std::string& bytes) {
    static_cast<void>(tree_.Write("trackset/" + relative, bytes));
  }

  CircuitSearch Search(const std::atomic<bool>* cancel = nullptr) {
    return SearchCircuits(request_, files_, nullptr, cancel);
  }

  // The reads of circuit files, leaving out the cache's own and the look at
  // the dictionary.
  int CircuitReads() const {
    return files_.Reads() - files_.ReadsOf(cachePath_) -
           files_.ReadsOf(request_.language.dictionaryPath);
  }

  static std::vector<std::string> FileNames(const CircuitSearch& search,
                                            const std::string& query = "") {
    std::vector<std::string> names;
    for (const std::uint32_t i : MatchingCircuits(search.circuits, SearchQuery(query)))
      names.emplace_back(search.circuits[i].FileName());
    return names;
  }

  TempFolder tree_;
  const std::string root_ = tree_.Join("trackset");
  const std::string cachePath_ = JoinPath(tree_.Join("cache"), "pitboard/circuits.cache");
  mutable FaultyFileSystem files_;
  SearchRequest request_;
};

TEST_F(CircuitSearchTest, FindsWhatAPlayerTypes) {
  const CircuitSearch search = Search();
  ASSERT_TRUE(search.status.ok()) << search.status.error();
  struct Case {
    std::string query;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"", {"suzuka98.dat", "f1ct04.dat", "nurburg.DAT"}},
      {"SUZUKA", {"suzuka98.dat"}},
      {"n\xC3\xBC"
       "rburg",
       {"nurburg.DAT"}},  // UTF-8, as the window and the tool take it
      {"NURBURG", {"nurburg.DAT"}},
      {"jose pina", {"nurburg.DAT"}},
      {"1998 japan", {"suzuka98.dat"}},
      {"monte carlo", {"f1ct04.dat"}},  // the game's own circuit, known by its length
      {"microprose 1994", {"f1ct04.dat"}},
      {"F1CT", {"f1ct04.dat"}},
      {"japan 1997", {}},
      {"readme", {}},
      {"broken", {}},
      {"secret", {}},
      {"inside", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNames(search, c.query), c.found) << c.query;

  const FoundCircuit& nurburg = search.circuits[2];
  EXPECT_EQ(nurburg.Name(), "N\xFCrburgring");  // as the browser shows it
  EXPECT_EQ(nurburg.Author(),
            "Jos\xE9 Pi\xF1"
            "a");
  EXPECT_EQ(nurburg.Year(), "1997");
  EXPECT_EQ(nurburg.LapsCount(), 53u);
  EXPECT_EQ(search.FolderBelowRoot(nurburg), Below("Saisons/1997"));
  EXPECT_EQ(search.PathOf(nurburg),
            JoinPath(JoinPath(JoinPath(root_, "Saisons"), "1997"), "nurburg.DAT"));
  EXPECT_EQ(search.FolderBelowRoot(search.circuits[0]), "");
  // A window keeps copies of the rows.
  FoundCircuit copy = nurburg;
  EXPECT_EQ(copy.Author(), nurburg.Author());
  EXPECT_EQ(copy.SearchKey(), nurburg.SearchKey());
  copy = search.circuits[0];
  const FoundCircuit moved = std::move(copy);
  EXPECT_EQ(moved.FileName(), "suzuka98.dat");
  EXPECT_EQ(moved.folder(), search.circuits[0].folder());
  EXPECT_EQ(search.circuits[1].Laps(), kSeason[3].laps);

  // The folder that could not be listed is told, and the walk went on.
  ASSERT_EQ(search.skipped.size(), 1u);
  EXPECT_EQ(search.skipped[0].path, JoinPath(root_, "Locked"));
  EXPECT_FALSE(search.skipped[0].reason.empty());
}

TEST_F(CircuitSearchTest, KeepsOnlyWhatHoldsTheSearchWhenAsked) {
  request_.only = SearchQuery("MONTE carlo");
  const CircuitSearch search = Search();
  EXPECT_EQ(FileNames(search), std::vector<std::string>{"f1ct04.dat"});
  EXPECT_EQ(search.FolderBelowRoot(search.circuits[0]), "Saisons");
  // The cache still holds every circuit read.
  request_.only.reset();
  const int reads = CircuitReads();
  EXPECT_EQ(FileNames(Search()).size(), 3u);
  EXPECT_EQ(CircuitReads(), reads);
}

TEST_F(CircuitSearchTest, ARootThatCannotBeWalkedFails) {
  for (const std::string& root : {tree_.Join("missing"), JoinPath(root_, "suzuka98.dat")}) {
    request_.root = root;
    const CircuitSearch search = Search();
    EXPECT_FALSE(search.status.ok()) << root;
    EXPECT_TRUE(search.circuits.empty());
  }
  files_.FailReadsOf(root_);
  request_.root = root_;
  EXPECT_FALSE(Search().status.ok());
}

TEST_F(CircuitSearchTest, ASecondSearchOpensNoCircuitFile) {
  const std::vector<std::string> first = FileNames(Search());
  EXPECT_EQ(CircuitReads(), 4);  // every .dat file that could be listed
  const int before = files_.ReadsOf(cachePath_);
  const int changesBefore = files_.changes();
  const CircuitSearch second = Search();
  EXPECT_EQ(files_.ReadsOf(cachePath_) - before, 1);
  EXPECT_EQ(CircuitReads(), 4);
  EXPECT_EQ(FileNames(second), first);
  EXPECT_EQ(second.circuits[2].Name(), "N\xFCrburgring");
  // Nothing changed, so the cache was not written again.
  EXPECT_EQ(files_.changes(), changesBefore);
}

TEST_F(CircuitSearchTest, KeepsTheLapLengthTheHeaderGives) {
  const TrackInfo pampa = Header("Pampa", "Argentina", "Someone", "1996");
  Write("pampa.dat", testing::EditorCircuitFile(pampa, "|Slot|3|LengthMeters|3657|Tyre|12"));
  // Past the bytes that the walk reads, the length is not looked for.
  TrackInfo far = Header("Far", "Argentina", "Someone", "1996");
  far.Description.assign(kTrackHeaderSize, 'x');
  Write("far.dat", testing::EditorCircuitFile(far, "|LengthMeters|4000"));
  const auto lengths = [](const CircuitSearch& search) {
    std::vector<std::pair<std::string, std::optional<std::uint32_t>>> found;
    for (const FoundCircuit& circuit : search.circuits)
      found.emplace_back(circuit.FileName(), circuit.LengthMetres());
    return found;
  };
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> expected = {
      {"far.dat", std::nullopt},
      {"pampa.dat", 3657},
      {"suzuka98.dat", std::nullopt},
      {"f1ct04.dat", std::nullopt},
      {"nurburg.DAT", std::nullopt}};
  const CircuitSearch first = Search();
  EXPECT_EQ(lengths(first), expected);
  EXPECT_EQ(first.circuits[1].Name(), "Pampa");
  EXPECT_EQ(first.circuits[1].Laps(), "53");
  // The cache keeps it: the second search opens no circuit file.
  const int reads = CircuitReads();
  const CircuitSearch second = Search();
  EXPECT_EQ(CircuitReads(), reads);
  EXPECT_EQ(lengths(second), expected);
}

TEST_F(CircuitSearchTest, TheCacheNoticesAChangedAddedOrRemovedFile) {
  static_cast<void>(Search());
  const int reads = CircuitReads();
  // The same length, another header, and a stamp of its own.
  const std::string suzuka = JoinPath(root_, "suzuka98.dat");
  const auto stamp = std::filesystem::last_write_time(suzuka);
  Write("suzuka98.dat", HeaderCircuitFile(Header("Suzuka", "Japan", "Another", "1999")));
  std::filesystem::last_write_time(suzuka, stamp + std::chrono::seconds(2));
  Write("Saisons/1997/monza.dat", HeaderCircuitFile(Header("Monza", "Italy", "Someone", "1997")));
  std::filesystem::remove(JoinPath(root_, Below("Saisons/f1ct04.dat")));

  const CircuitSearch search = Search();
  EXPECT_EQ(CircuitReads() - reads, 2);  // the changed and the new file
  EXPECT_EQ(FileNames(search),
            (std::vector<std::string>{"suzuka98.dat", "monza.dat", "nurburg.DAT"}));
  EXPECT_EQ(FileNames(search, "1999"), std::vector<std::string>{"suzuka98.dat"});
  // And the new cache holds it all: a third search reads nothing.
  const int again = CircuitReads();
  EXPECT_EQ(FileNames(Search()), FileNames(search));
  EXPECT_EQ(CircuitReads(), again);
}

TEST_F(CircuitSearchTest, ADamagedCacheIsReadAgainAndRebuilt) {
  static_cast<void>(Search());
  const std::string good = testing::ReadFileBytes(cachePath_);
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x20;
  std::string otherVersion = good;
  ++otherVersion[8];  // the next version
  const std::vector<Damage> damages = {
      {"a flipped byte", flipped},
      {"cut short", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"another version", otherVersion},
      {"not a cache", "hello"},
  };
  for (const Damage& damage : damages) {
    static_cast<void>(tree_.Write("cache/pitboard/circuits.cache", damage.bytes));
    const int reads = CircuitReads();
    const CircuitSearch search = Search();
    EXPECT_TRUE(search.status.ok()) << damage.what;
    EXPECT_EQ(CircuitReads() - reads, 4) << damage.what;
    EXPECT_EQ(FileNames(search).size(), 3u) << damage.what;
    EXPECT_EQ(testing::ReadFileBytes(cachePath_), good) << damage.what;
  }
}

TEST_F(CircuitSearchTest, ACacheThatCannotBeWrittenIsNoFailure) {
  // A file where the cache's folder would go.
  static_cast<void>(tree_.Write("cache", "a file"));
  const CircuitSearch search = Search();
  EXPECT_TRUE(search.status.ok());
  EXPECT_EQ(FileNames(search).size(), 3u);
  EXPECT_FALSE(search.cacheProblem.empty());

  std::filesystem::remove(tree_.Join("cache"));
  files_.FailChangesFrom(1);
  const CircuitSearch failing = Search();
  EXPECT_EQ(FileNames(failing).size(), 3u);
  EXPECT_FALSE(failing.cacheProblem.empty());
  // Nothing half-made is left beside it.
  EXPECT_FALSE(std::filesystem::exists(cachePath_));
}

TEST_F(CircuitSearchTest, TheDictionaryNamesWhatTheCacheKeeps) {
  const std::string dictionary = tree_.Write("language.dic", "[All_Languages]\nJapan=Nippon\n");
  request_.language.dictionaryPath = dictionary;
  EXPECT_EQ(FileNames(Search(), "nippon"), std::vector<std::string>{"suzuka98.dat"});
  static_cast<void>(tree_.Write("language.dic", "[All_Languages]\nJapan=Jap\xF3n\n"));
  const int reads = CircuitReads();
  const CircuitSearch renamed = Search();
  EXPECT_EQ(CircuitReads(), reads);
  EXPECT_EQ(FileNames(renamed, "japon"), std::vector<std::string>{"suzuka98.dat"});
  EXPECT_EQ(renamed.circuits[0].Country(), "Jap\xF3n");
  // The keys the cache keeps follow the dictionary too, for a search that
  // keeps only what holds its words.
  request_.only = SearchQuery("japon");
  EXPECT_EQ(FileNames(Search()), std::vector<std::string>{"suzuka98.dat"});
  static_cast<void>(tree_.Write("language.dic", "[All_Languages]\nJapan=Nihon koku\n"));
  EXPECT_TRUE(FileNames(Search()).empty());
  request_.only = SearchQuery("nihon");
  EXPECT_EQ(FileNames(Search()), std::vector<std::string>{"suzuka98.dat"});
  EXPECT_EQ(CircuitReads(), reads);
}

// The game's own circuits, copied into many packs, are each renamed once a
// walk: every copy still gets the dictionary's name.
TEST_F(CircuitSearchTest, TheDictionaryNamesEveryCopyOfAGameCircuit) {
  Write("Copies/f1ct04.dat", testing::GameCircuitFile(kSeason[3].length));
  request_.language.dictionaryPath =
      tree_.Write("language.dic", "[All_Languages]\nMonte-Carlo=Circuit de Monaco\n");
  const CircuitSearch search = Search();
  const std::vector<std::uint32_t> monaco =
      MatchingCircuits(search.circuits, SearchQuery("circuit de monaco"));
  ASSERT_EQ(monaco.size(), 2u);
  for (const std::uint32_t i : monaco) EXPECT_EQ(search.circuits[i].Name(), "Circuit de Monaco");
  EXPECT_TRUE(MatchingCircuits(search.circuits, SearchQuery("monte")).empty());
}

// Hears the walk as a window's worker would.
class RecordingListener final : public SearchListener {
 public:
  void Found(std::span<const FoundCircuit> circuits, std::span<const std::string> folders,
             const SearchProgress& progress) override {
    for (const FoundCircuit& circuit : circuits) {
      ASSERT_LT(circuit.folder(), folders.size());
      paths.push_back(JoinPath(folders[circuit.folder()], std::string(circuit.FileName())));
    }
    EXPECT_LE(progress.foldersListed, progress.foldersFound);
    last = progress;
    ++calls;
  }
  void Skipped(const SkippedFolder& folder) override { skipped.push_back(folder.path); }

  std::vector<std::string> paths;
  std::vector<std::string> skipped;
  SearchProgress last;
  int calls = 0;
};

TEST_F(CircuitSearchTest, TheListenerHearsEveryCircuitAsTheWalkGoes) {
  RecordingListener listener;
  const CircuitSearch search = SearchCircuits(request_, files_, &listener, nullptr);
  std::vector<std::string> paths;
  for (const FoundCircuit& circuit : search.circuits) paths.push_back(search.PathOf(circuit));
  EXPECT_EQ(listener.paths, paths);
  EXPECT_EQ(listener.skipped, std::vector<std::string>{JoinPath(root_, "Locked")});
  // One call for each folder listed: the root, Saisons, Saisons/1997, Locked.
  EXPECT_GE(listener.calls, 3);
  EXPECT_EQ(listener.last.foldersListed, listener.last.foldersFound);
  EXPECT_EQ(listener.last.circuitsFound, 3u);
  EXPECT_EQ(listener.last.filesOpened, 4u);
}

TEST_F(CircuitSearchTest, ACancelledWalkStopsAndKeepsTheCacheItHad) {
  static_cast<void>(Search());
  const std::string cache = testing::ReadFileBytes(cachePath_);
  const std::atomic<bool> cancel{true};
  const CircuitSearch search = Search(&cancel);
  EXPECT_TRUE(search.cancelled);
  EXPECT_TRUE(search.circuits.empty());
  EXPECT_EQ(testing::ReadFileBytes(cachePath_), cache);
}

}  // namespace
}  // namespace pitboard
