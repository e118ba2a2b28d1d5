#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// While an installation writes, the game folder holds its rollback journal:
// what every place it changes held before. It is written and put on the
// disk before the first change and removed after the last, so a journal
// found later belongs to an installation that never ended, and puts the
// folder back as it was before it. One that is not whole (its end or its
// checksum missing) was cut off while it was written, before anything
// changed.
inline constexpr const char* kJournalName = "pitboard.journal";
// The file whose lock one installation into the folder holds at a time.
inline constexpr const char* kLockName = "pitboard.lock";

std::string JournalPathIn(const std::string& GameDir);
std::string LockPathIn(const std::string& GameDir);
// Where the new bytes of a slot's track file are written and put on the
// disk before they are renamed over F1CT(slot) in one step.
std::string NewTrackFilePath(const std::string& GameDir, int slot);

// The seasons kept in the game folder, each a file of the journal's form
// whose entries are the whole state of the season: the lap table and name
// region of gp2.exe and each of the 16 track files, or that it had none.
enum class KeptSeason : int {
  kOriginal = 1,  // as the folder was before the first installation; never replaced
  kUndo = 2,      // as it was before the last installation
};
std::string KeptSeasonPath(const std::string& GameDir, KeptSeason season);

// One place that an installation changes, and what it held. The journal
// names places by what they are, not by path, so that a damaged or forged
// journal can write nowhere but into the game's own files.
struct JournalEntry {
  enum class Kind : std::uint8_t {
    kExeBytes = 0,     // bytes at offset of gp2.exe
    kTrackFile = 1,    // the whole track file of slot
    kNoTrackFile = 2,  // slot had no track file: the new one goes again
    kKeptFile = 3,     // the whole kept season of slot (see KeptSeason)
    kNoKeptFile = 4,   // that kept season was not there
  };
  Kind kind = Kind::kExeBytes;
  int slot = 0;              // 1 to 16 for a track file; a KeptSeason
  std::uint64_t offset = 0;  // for gp2.exe's bytes
  std::string before;        // the bytes it held (none for kNoTrackFile)

  bool operator==(const JournalEntry&) const = default;
};
using JournalEntries = std::vector<JournalEntry>;

// The journal's bytes: a header, the entries, then an end mark and a
// CRC-32 of everything before it.
std::string EncodeJournal(const JournalEntries& entries);

// The entries of a whole journal; nothing for one that is cut off, damaged
// or names places that no installation changes.
std::optional<JournalEntries> DecodeJournal(std::string_view bytes);

}  // namespace pitboard
