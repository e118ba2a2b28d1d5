#include "game/rollback_journal.h"

#include <set>
#include <utility>

#include "game/crc32.h"
#include "game/game_folder.h"
#include "game/installation_limits.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

// The journal and the kept seasons share a form; their versions differ, so
// that neither is ever taken for the other.
constexpr std::string_view kJournalHeader = "PITBOARD JOURNAL\x1a\x02";
constexpr std::string_view kSeasonHeader = "PITBOARD JOURNAL\x1a\x01";
static_assert(kJournalHeader.size() + 4 == kRecordHeaderBytes);
constexpr std::uint32_t kMaxEntries = 2 + kSlotCount + 2;

// Reads a record from its start; every read fails past the end.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Number(int bytes, std::uint64_t& value) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return true;
  }
  bool Bytes(std::uint64_t count, std::string& out) {
    if (bytes_.size() - pos_ < count) return false;
    out.assign(bytes_.substr(pos_, static_cast<std::size_t>(count)));
    pos_ += static_cast<std::size_t>(count);
    return true;
  }
  bool Done() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool SlotFits(const JournalEntry& entry) {
  switch (entry.kind) {
    case JournalEntry::Kind::kExeBytes:
      return entry.slot == 0;
    case JournalEntry::Kind::kTrackFile:
    case JournalEntry::Kind::kNoTrackFile:
      return entry.slot >= 1 && entry.slot <= kSlotCount && entry.offset == 0;
    case JournalEntry::Kind::kKeptFile:
    case JournalEntry::Kind::kNoKeptFile:
      return entry.slot >= 1 && entry.slot <= 2 && entry.offset == 0;
  }
  return false;
}

// An entry of the journal: gp2.exe's places hold exactly their bytes,
// files none.
bool JournalAccepts(const JournalEntry& entry) {
  if (!SlotFits(entry)) return false;
  if (entry.kind == JournalEntry::Kind::kExeBytes)
    return entry.before.size() == kLapTableSize || entry.before.size() == kNameTableSize;
  return entry.before.empty();
}

// An entry of a kept season: a track file holds its bytes.
bool SeasonAccepts(const JournalEntry& entry) {
  if (!SlotFits(entry)) return false;
  switch (entry.kind) {
    case JournalEntry::Kind::kExeBytes:
      return !entry.before.empty() && entry.before.size() <= kNameTableSize;
    case JournalEntry::Kind::kTrackFile:
      return entry.before.size() <= kMaxCircuitFileBytes;
    case JournalEntry::Kind::kNoTrackFile:
      return entry.before.empty();
    case JournalEntry::Kind::kKeptFile:
    case JournalEntry::Kind::kNoKeptFile:
      return false;
  }
  return false;
}

std::string Encode(std::string_view header, const JournalEntries& entries) {
  std::string out(header);
  PutNumber(out, entries.size(), 4);
  for (const JournalEntry& entry : entries)
    out += EntryHeader(entry, entry.before.size()) + entry.before;
  out += kRecordEndMark;
  Crc32 crc;
  crc.Add(out);
  PutNumber(out, crc.Value(), 4);
  return out;
}

std::optional<JournalEntries> Decode(std::string_view header, std::string_view bytes,
                                     bool (*accepts)(const JournalEntry&)) {
  constexpr std::size_t kTrailer = 4;  // the checksum
  if (bytes.size() < header.size() + 4 + kRecordEndMark.size() + kTrailer) return std::nullopt;
  if (bytes.substr(0, header.size()) != header) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kTrailer);
  std::uint64_t crc = 0;
  Reader trailer(bytes.substr(body.size()));
  Crc32 computed;
  computed.Add(body);
  if (!trailer.Number(4, crc) || crc != computed.Value()) return std::nullopt;

  Reader reader(body.substr(header.size()));
  std::uint64_t count = 0;
  if (!reader.Number(4, count) || count > kMaxEntries) return std::nullopt;
  JournalEntries entries;
  std::set<std::pair<int, int>> named;  // each place once
  for (std::uint64_t i = 0; i < count; ++i) {
    JournalEntry entry;
    std::uint64_t kind = 0, slot = 0, length = 0;
    if (!reader.Number(1, kind) || !reader.Number(1, slot) || !reader.Number(8, entry.offset) ||
        !reader.Number(8, length) || kind > 4 || !reader.Bytes(length, entry.before))
      return std::nullopt;
    entry.kind = static_cast<JournalEntry::Kind>(kind);
    entry.slot = static_cast<int>(slot);
    if (!accepts(entry)) return std::nullopt;
    const bool file = entry.kind != JournalEntry::Kind::kExeBytes;
    const int group = !file ? 0
                      : entry.kind == JournalEntry::Kind::kTrackFile ||
                              entry.kind == JournalEntry::Kind::kNoTrackFile
                          ? 1
                          : 2;
    const int place = file ? entry.slot : static_cast<int>(entry.before.size());
    if (!named.insert({group, place}).second) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  std::string end;
  if (!reader.Bytes(kRecordEndMark.size(), end) || end != kRecordEndMark || !reader.Done())
    return std::nullopt;
  return entries;
}

}  // namespace

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::string EntryHeader(const JournalEntry& entry, std::uint64_t length) {
  std::string out;
  PutNumber(out, static_cast<std::uint8_t>(entry.kind), 1);
  PutNumber(out, static_cast<std::uint64_t>(entry.slot), 1);
  PutNumber(out, entry.offset, 8);
  PutNumber(out, length, 8);
  return out;
}

std::string JournalPathIn(const std::string& GameDir) {
  return platform::JoinPath(GameDir, kJournalName);
}

std::string JournalDraftPathIn(const std::string& GameDir) {
  return NewFilePath(JournalPathIn(GameDir));
}

std::string LockPathIn(const std::string& GameDir) {
  return platform::JoinPath(GameDir, kLockName);
}

std::string NewFilePath(const std::string& path) { return path + ".pitboard-new"; }

std::string OldFilePath(const std::string& path) { return path + ".pitboard-old"; }

std::string NewTrackFilePath(const std::string& GameDir, int slot) {
  // f1ct01.dat gives f1ct01.dat.pitboard-new, beside it in circuits.
  return NewFilePath(F1CT(GameDir, slot));
}

std::string KeptSeasonPath(const std::string& GameDir, KeptSeason season) {
  return platform::JoinPath(GameDir, season == KeptSeason::kOriginal ? "pitboard-original.season"
                                                                     : "pitboard-undo.season");
}

std::string PathOf(const JournalEntry& entry, const std::string& GameDir) {
  switch (entry.kind) {
    case JournalEntry::Kind::kExeBytes:
      return GameExePathIn(GameDir);
    case JournalEntry::Kind::kTrackFile:
    case JournalEntry::Kind::kNoTrackFile:
      return F1CT(GameDir, entry.slot);
    case JournalEntry::Kind::kKeptFile:
    case JournalEntry::Kind::kNoKeptFile:
      break;
  }
  return KeptSeasonPath(GameDir, static_cast<KeptSeason>(entry.slot));
}

std::string EncodeJournal(const JournalEntries& entries) { return Encode(kJournalHeader, entries); }

std::optional<JournalEntries> DecodeJournal(std::string_view bytes) {
  if (bytes.size() > kMaxJournalBytes) return std::nullopt;
  return Decode(kJournalHeader, bytes, JournalAccepts);
}

std::string EncodeKeptSeason(const JournalEntries& entries) {
  return Encode(kSeasonHeader, entries);
}

std::optional<JournalEntries> DecodeKeptSeason(std::string_view bytes) {
  return Decode(kSeasonHeader, bytes, SeasonAccepts);
}

std::string_view KeptSeasonHeader() { return kSeasonHeader; }

}  // namespace pitboard
