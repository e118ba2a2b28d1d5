/*
 * Tests a cache of folders and their circuit files by building its bytes with CircuitCacheUpdate,
 * parsing them with CircuitCache::FromBytes and asking the result. An update starts from an older
 * cache, hears of folders through KeepFolder or PutFolder, and Finish then gives the new bytes.
 * SmallCache supplies the same two folders to the round trip, the damage tests and the test of
 * what an update carries over. Saving is tested apart from this, with plain strings in a file
 * system held in memory.
 */
#include "catalog/circuit_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/memory_file_system.h"
#include "tracks/info_fields.h"

namespace pitboard {
namespace {

CachedFile File(const char* name, std::int64_t modified, TrackFileKind kind,
                std::uint32_t lengthMetres = 0) {
  CachedFile file;
  file.lengthMetres = lengthMetres;
  file.name = name;
  // The length follows the stamp, so files with different stamps differ in length too. For a stamp
  // of -2 the cast wraps to 2^64 - 2, and adding 520 wraps again to 518, which the round trip
  // expects.
  file.length = 520 + static_cast<std::uint64_t>(modified);
  file.modified = modified;
  file.kind = kind;
  file.texts = {"Name", "Country", "Author", "1998", "60"};
  // The length is given because the key holds nulls, and a bare literal would end at the first.
  // The 14 bytes are the 13 written out and the literal's own closing null.
  file.key = std::string_view("name\0country\0", 14);
  return file;
}

std::string SmallCache() {
  const CircuitCache none;
  CircuitCacheUpdate update(none);
  update.PutFolder("/t/a", "dictionary",
                   {File("a.dat", 1, TrackFileKind::InfoHeader, 3657),
                    File("b.dat", -2, TrackFileKind::Unknown)});
  update.PutFolder("/t/b", "", {File("c.dat", 3, TrackFileKind::GameCircuit)});
  return std::string(update.Finish("/t", true));
}

TEST(CircuitCache, ReadsBackWhatItWrote) {
  const CircuitCache cache = CircuitCache::FromBytes(SmallCache());
  EXPECT_TRUE(cache.problem().empty());
  const std::vector<CachedFile> files = cache.FilesIn("/t/a");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].name, "b.dat");
  EXPECT_EQ(files[1].modified, -2);
  EXPECT_EQ(files[1].length, 518u);
  EXPECT_EQ(files[1].kind, TrackFileKind::Unknown);
  EXPECT_EQ(files[0].texts[CachedFile::kLaps], "60");
  EXPECT_EQ(files[0].lengthMetres, 3657u);
  EXPECT_EQ(files[1].lengthMetres, 0u);
  EXPECT_EQ(files[0].key, std::string_view("name\0country\0", 14));
  EXPECT_EQ(cache.DictionaryOf("/t/a"), "dictionary");
  EXPECT_EQ(cache.FilesIn("/t/b").at(0).kind, TrackFileKind::GameCircuit);
  // /t was the root of the walk but was not put as a folder itself; having folders below it does
  // not make it known.
  EXPECT_TRUE(cache.FilesIn("/t").empty());
  EXPECT_FALSE(cache.HasFolder("/t"));
}

// No damage of any single byte, and no cut, is believed.
TEST(CircuitCache, TrustsNoDamagedByte) {
  const std::string good = SmallCache();
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::string damaged = good;
    damaged[i] ^= 0x01;
    EXPECT_TRUE(CircuitCache::FromBytes(damaged).empty()) << "byte " << i;
    // With i at 0 this is empty input; the longest cut lacks just the last byte.
    EXPECT_TRUE(CircuitCache::FromBytes(good.substr(0, i)).empty()) << "cut at " << i;
  }
  EXPECT_TRUE(CircuitCache::FromBytes(good + "x").empty());
}

// A lap length no header gives is damage, even where the checksum holds.
TEST(CircuitCache, RefusesALapLengthNoHeaderGives) {
  const std::string good = SmallCache();
  // 3657 is 0x0E49, stored low byte first; the view needs its length of 4 to take in the nulls.
  const std::size_t at = good.find(std::string_view("\x49\x0E\0\0", 4));  // 3657
  ASSERT_NE(at, std::string::npos);
  const auto withLength = [&](std::uint32_t metres) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((metres >> (8 * i)) & 0xFF);
    // The last 8 bytes are the checksum of all before them. It is made anew here, or the bytes
    // would be refused for their sum and the length would not be put to the test.
    const std::string body = bytes.substr(0, bytes.size() - 8);
    const std::uint64_t sum = CircuitCacheChecksum(body);
    for (int i = 0; i < 8; ++i) bytes[body.size() + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    return CircuitCache::FromBytes(bytes);
  };
  const CircuitCache longest = withLength(kLongestLapMetres);
  ASSERT_FALSE(longest.empty()) << longest.problem();
  EXPECT_EQ(longest.FilesIn("/t/a").at(0).lengthMetres, kLongestLapMetres);
  for (const std::uint32_t metres : {kLongestLapMetres + 1, std::uint32_t{0xFFFFFFFF}}) {
    const CircuitCache refused = withLength(metres);
    EXPECT_TRUE(refused.empty()) << metres;
    EXPECT_EQ(refused.problem(), "damaged") << metres;
  }
}

TEST(CircuitCache, KeepsWhatAWalkDidNotSeeOnlyOutsideItsRoot) {
  const CircuitCache old = CircuitCache::FromBytes(SmallCache());
  CircuitCacheUpdate update(old);
  update.KeepFolder("/t/a");
  // /t/b was not seen either, but it lies outside /t/a, so a whole walk of /t/a says nothing about
  // it.
  EXPECT_FALSE(update.Changed("/t/a", true));
  EXPECT_FALSE(update.Changed("/t", false));  // a walk cut short forgets nothing
  EXPECT_TRUE(update.Changed("/t", true));    // /t/b is gone
  // The new cache of a walk that saw /t/a unchanged.
  const auto after = [&old](const std::string& root, bool whole) {
    CircuitCacheUpdate walk(old);
    walk.KeepFolder("/t/a");
    return CircuitCache::FromBytes(std::string(walk.Finish(root, whole)));
  };
  EXPECT_TRUE(after("/t", true).HasFolder("/t/a"));
  EXPECT_FALSE(after("/t", true).HasFolder("/t/b"));
  EXPECT_TRUE(after("/t", false).HasFolder("/t/b"));
  // A folder outside the root stays; a root may end in its separator.
  EXPECT_TRUE(after("/t/a", true).HasFolder("/t/b"));
  EXPECT_FALSE(after("/t/", true).HasFolder("/t/b"));
  // Folders changed by the walk are written with it, the old ones kept.
  CircuitCacheUpdate changing(old);
  // /t/a and /t/b are neither kept nor put here; they last because they lie outside the root /u.
  // /t/c does too, yet it is written because it was put.
  changing.PutFolder("/t/c", "other", {File("d.dat", 4, TrackFileKind::InfoHeader)});
  const CircuitCache both = CircuitCache::FromBytes(std::string(changing.Finish("/u", true)));
  EXPECT_TRUE(both.HasFolder("/t/a") && both.HasFolder("/t/b"));
  EXPECT_EQ(both.FilesIn("/t/c").at(0).name, "d.dat");
  EXPECT_EQ(both.DictionaryOf("/t/c"), "other");
  EXPECT_EQ(both.DictionaryOf("/t/a"), "dictionary");
}

TEST(CircuitCache, SavesAtomicallyAndMakesItsFolders) {
  testing::MemoryFileSystem files;
  files.AddFolder("home");
  // home exists and home/pitboard does not, so the first save has to make a folder; the second
  // replaces a file that is there.
  const std::string path = platform::JoinPath(platform::JoinPath("home", "pitboard"), "c.cache");
  ASSERT_TRUE(SaveCircuitCache(files, path, "first").ok());
  ASSERT_TRUE(SaveCircuitCache(files, path, "second").ok());
  EXPECT_EQ(files.Content(path), "second");
  std::vector<std::string> names;
  FolderDetails details;
  ASSERT_TRUE(files.ListFolderDetails(platform::JoinPath("home", "pitboard"), true, details).ok());
  for (const EntryDetails& entry : details.entries) names.push_back(entry.name);
  EXPECT_EQ(names, std::vector<std::string>{"c.cache"});  // no new file left over
  // Without the folder above the cache folder, nothing is made.
  const std::string deep = platform::JoinPath(platform::JoinPath("gone", "cache"), "pitboard");
  EXPECT_FALSE(SaveCircuitCache(files, platform::JoinPath(deep, "c.cache"), "x").ok());
}

}  // namespace
}  // namespace pitboard
