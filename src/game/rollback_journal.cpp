/*
 * Turns journal entries into bytes and back, and names some of the files an installation keeps in
 * the game folder. EncodeJournal writes header, count, entries, end mark and checksum through
 * PutNumber and Crc32. DecodeJournal compares the checksum first, then walks the body with a
 * Reader and passes each entry to Acceptable. It returns either the full list or nothing, so a
 * caller never sees part of a journal.
 */
#include "game/rollback_journal.h"

#include <zlib.h>

#include <algorithm>

#include "game/game_folder.h"
#include "game/installation_plan.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

// These are 18 bytes: 16 of text and two more. The string_view measures up to the first zero byte,
// so a zero within the literal would shorten the header.
constexpr std::string_view kHeader = "PITBOARD JOURNAL\x1a\x01";
constexpr std::string_view kEndMark = "END.";
// Far more than an installation writes: 2 places of gp2.exe, 16 files.
constexpr std::uint32_t kMaxEntries = 64;
constexpr std::uint64_t kMaxExeBytes = 1u << 16;
// A kept season: every track file of the largest size, and gp2.exe's places.
constexpr std::uint64_t kMaxKeptBytes = (kSlotCount + 1) * (kMaxCircuitFileBytes + 64) + 4096;

// The running value is passed from piece to piece, so the result is the same as for one call over
// all the bytes. Pieces of 1 GiB fit zlib's length type.
std::uint32_t Crc32(std::string_view bytes) {
  // zlib takes at most a uInt at once.
  uLong crc = crc32(0L, Z_NULL, 0);
  while (!bytes.empty()) {
    const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
    bytes.remove_prefix(piece);
  }
  return static_cast<std::uint32_t>(crc);
}

// Writes the lowest byte first: 258 in 4 bytes becomes 02 01 00 00. Higher bits that don't fit in
// the given number of bytes are dropped silently.
void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Reads the journal from its start; every read fails past the end.
class Reader {
 public:
  // Holds only a view, so the bytes must outlive the Reader.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Number(int bytes, std::uint64_t& value) {
    // The subtraction can't wrap, because pos_ moves only after this check and so never passes the
    // end. A failed read leaves pos_ and value as they were.
    if (bytes_.size() - pos_ < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return true;
  }
  bool Bytes(std::uint64_t count, std::string& out) {
    // Compared at full width before the casts below, so a huge count from a damaged file is
    // refused rather than cut down, and nothing is allocated for it.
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

// Decides whether an entry names a place and a size within the limits. Offset has a meaning for
// gp2.exe's bytes alone, so the other kinds must have 0 there.
bool Acceptable(const JournalEntry& entry) {
  switch (entry.kind) {
    case JournalEntry::Kind::kExeBytes:
      return entry.slot == 0 && !entry.before.empty() && entry.before.size() <= kMaxExeBytes;
    case JournalEntry::Kind::kTrackFile:
      return entry.slot >= 1 && entry.slot <= kSlotCount && entry.offset == 0 &&
             entry.before.size() <= kMaxCircuitFileBytes;
    case JournalEntry::Kind::kNoTrackFile:
      return entry.slot >= 1 && entry.slot <= kSlotCount && entry.offset == 0 &&
             entry.before.empty();
    case JournalEntry::Kind::kKeptFile:
      return entry.slot >= 1 && entry.slot <= 2 && entry.offset == 0 &&
             entry.before.size() <= kMaxKeptBytes;
    case JournalEntry::Kind::kNoKeptFile:
      return entry.slot >= 1 && entry.slot <= 2 && entry.offset == 0 && entry.before.empty();
  }
  // Reached when kind holds a number outside the enumeration.
  return false;
}

}  // namespace

std::string JournalPathIn(const std::string& GameDir) {
  return platform::JoinPath(GameDir, kJournalName);
}

std::string LockPathIn(const std::string& GameDir) {
  return platform::JoinPath(GameDir, kLockName);
}

std::string NewTrackFilePath(const std::string& GameDir, int slot) {
  // f1ct01.dat gives f1ct01.dat.pitboard-new, beside it in circuits.
  return F1CT(GameDir, slot) + ".pitboard-new";
}

// Any value other than kOriginal gives the undo season's path.
std::string KeptSeasonPath(const std::string& GameDir, KeptSeason season) {
  return platform::JoinPath(GameDir, season == KeptSeason::kOriginal ? "pitboard-original.season"
                                                                     : "pitboard-undo.season");
}

std::string EncodeJournal(const JournalEntries& entries) {
  std::string out(kHeader);
  PutNumber(out, entries.size(), 4);
  for (const JournalEntry& entry : entries) {
    PutNumber(out, static_cast<std::uint8_t>(entry.kind), 1);
    // Slot gets a single byte, which is enough for 0 to 16.
    PutNumber(out, static_cast<std::uint64_t>(entry.slot), 1);
    PutNumber(out, entry.offset, 8);
    PutNumber(out, entry.before.size(), 8);
    out += entry.before;
  }
  out += kEndMark;
  // The checksum is worked out before PutNumber appends to out, so it covers everything up to the
  // end mark but not itself.
  PutNumber(out, Crc32(out), 4);
  return out;
}

std::optional<JournalEntries> DecodeJournal(std::string_view bytes) {
  constexpr std::size_t kTrailer = 4;  // the checksum
  // The shortest journal has no entries: 18 + 4 + 4 + 4 = 30 bytes. Smaller input is refused
  // before the slices below rely on its size.
  if (bytes.size() < kHeader.size() + 4 + kEndMark.size() + kTrailer) return std::nullopt;
  if (bytes.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kTrailer);
  std::uint64_t crc = 0;
  Reader trailer(bytes.substr(body.size()));
  if (!trailer.Number(4, crc) || crc != Crc32(body)) return std::nullopt;

  // The reader gets the body without the checksum, so that Done is true exactly after the end
  // mark.
  Reader reader(body.substr(kHeader.size()));
  std::uint64_t count = 0;
  if (!reader.Number(4, count) || count > kMaxEntries) return std::nullopt;
  JournalEntries entries;
  for (std::uint64_t i = 0; i < count; ++i) {
    JournalEntry entry;
    std::uint64_t kind = 0, slot = 0, length = 0;
    // The order matters: length must be read before Bytes uses it, and kind is checked before the
    // entry's bytes are copied.
    if (!reader.Number(1, kind) || !reader.Number(1, slot) || !reader.Number(8, entry.offset) ||
        !reader.Number(8, length) || kind > 4 || !reader.Bytes(length, entry.before))
      return std::nullopt;
    entry.kind = static_cast<JournalEntry::Kind>(kind);
    entry.slot = static_cast<int>(slot);
    if (!Acceptable(entry)) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  std::string end;
  // Bytes left between the end mark and the checksum make the journal invalid too.
  if (!reader.Bytes(kEndMark.size(), end) || end != kEndMark || !reader.Done()) return std::nullopt;
  return entries;
}

}  // namespace pitboard
