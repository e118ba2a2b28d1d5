#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// While an installation changes the game folder, the folder holds its
// rollback journal: what gp2.exe held at the places it writes, and which
// track files and kept seasons were there, each of which it keeps by a
// rename beside itself (OldFilePath) until it is done. The journal is
// written under a draft name, put on the disk and only then renamed to its
// own name, before the first change; it goes after the last. So a journal
// at its name is always whole, and one that fails its checks is damage,
// never trusted; a draft belongs to an installation that changed nothing.
inline constexpr const char* kJournalName = "pitboard.journal";
// The file whose lock one installation into the folder holds at a time.
inline constexpr const char* kLockName = "pitboard.lock";

std::string JournalPathIn(const std::string& GameDir);
// Where the journal is written before it is renamed to JournalPathIn.
std::string JournalDraftPathIn(const std::string& GameDir);
std::string LockPathIn(const std::string& GameDir);
// Where the new bytes of a file of the installation are written and put on
// the disk before they are renamed over it in one step.
std::string NewFilePath(const std::string& path);
// Where a file that the installation replaces or removes is kept, by a
// rename, until the installation is done or put back.
std::string OldFilePath(const std::string& path);
// NewFilePath of F1CT(slot).
std::string NewTrackFilePath(const std::string& GameDir, int slot);

// The seasons kept in the game folder, each a file of the journal's form
// (with another version) whose entries are the whole state of the season:
// the lap table and name region of gp2.exe and each of the 16 track files,
// or that it had none.
enum class KeptSeason : int {
  kOriginal = 1,  // as the folder was before the first installation; never replaced
  kUndo = 2,      // as it was before the last installation
};
std::string KeptSeasonPath(const std::string& GameDir, KeptSeason season);

// One place that an installation changes, and what it held. Places are
// named by what they are, not by path, so that a damaged or forged journal
// or season can write nowhere but into the game's own files.
struct JournalEntry {
  enum class Kind : std::uint8_t {
    kExeBytes = 0,     // bytes at offset of gp2.exe
    kTrackFile = 1,    // the track file of slot was there
    kNoTrackFile = 2,  // slot had no track file: the new one goes again
    kKeptFile = 3,     // the kept season of slot (see KeptSeason) was there
    kNoKeptFile = 4,   // that kept season was not there
  };
  Kind kind = Kind::kExeBytes;
  int slot = 0;              // 1 to 16 for a track file; a KeptSeason
  std::uint64_t offset = 0;  // for gp2.exe's bytes
  // The bytes it held: gp2.exe's always; a track file's in a kept season;
  // in the journal a file's are never held (it is kept by a rename).
  std::string before;

  bool operator==(const JournalEntry&) const = default;
};
using JournalEntries = std::vector<JournalEntry>;

// The file that an entry of a track file or a kept season names; gp2.exe
// for its bytes.
std::string PathOf(const JournalEntry& entry, const std::string& GameDir);

// The journal's bytes: a header, the entries, then an end mark and a
// CRC-32 of everything before it.
std::string EncodeJournal(const JournalEntries& entries);

// The entries of a whole journal; nothing for one that is cut off, longer,
// damaged, names a place twice, holds a file's bytes or names places that
// no installation changes. Where gp2.exe's bytes lie is checked by the
// recovery, which knows the edition.
std::optional<JournalEntries> DecodeJournal(std::string_view bytes);

// A kept season's bytes, in memory (see kept_season.h for the streamed
// form that installations write), and its entries back.
std::string EncodeKeptSeason(const JournalEntries& entries);
std::optional<JournalEntries> DecodeKeptSeason(std::string_view bytes);

// The header of a kept season, and its end mark.
std::string_view KeptSeasonHeader();
inline constexpr std::string_view kRecordEndMark = "END.";

// The 18 bytes of an entry before its bytes.
std::string EntryHeader(const JournalEntry& entry, std::uint64_t length);
void PutNumber(std::string& out, std::uint64_t value, int bytes);

}  // namespace pitboard
