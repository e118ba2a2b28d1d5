/*
 * Captures the season of a game folder, turns it into the content of a kept season, and checks
 * such a file when it is read back. ReadSeasonState fills a SeasonState, KeepSeasonChanges hands
 * it to KeptSeasonPieces for each season to be kept, and ReadKeptSeason walks the same layout into
 * an index. Track bytes are not held in a state or an index: one side names them by path and
 * length, the other by offset and length. The order in which entries are written must stay the
 * order the reader expects.
 */
#include "game/kept_season.h"

#include <algorithm>

#include "game/crc32.h"
#include "game/game_folder.h"
#include "game/installation_limits.h"
#include "game/rollback_journal.h"

namespace pitboard {
namespace {

const char* const kDamaged = "it is damaged, or of another edition of GP2";

// Puts together a number stored lowest byte first: 02 01 gives 2 + 1 * 256 = 258. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended over the higher bits. Nothing is
// checked here, so the caller must hold at least at + count bytes.
std::uint64_t Number(const std::string& bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Reads exactly count bytes at offset of path.
bool ReadExactly(const FileSystem& files, const std::string& path, std::uint64_t offset,
                 std::uint64_t count, std::string& out) {
  // A read that succeeds may still return fewer bytes than asked for, so the size is compared as
  // well.
  return files.ReadBytes(path, offset, count, out).ok() && out.size() == count;
}

}  // namespace

Status ReadSeasonState(const std::string& GameDir, const PatchOffsets& offsets,
                       const FileSystem& files, SeasonState& state) {
  // Starts from an empty state, so that slots without a track file hold nothing even when the
  // caller reuses the object.
  state = SeasonState();
  state.offsets = offsets;
  const std::string exe = GameExePathIn(GameDir);
  Status read = files.ReadBytes(exe, offsets.lapTable, kLapTableSize, state.lapTable);
  if (read.ok()) read = files.ReadBytes(exe, offsets.nameRegion, kNameTableSize, state.nameRegion);
  if (!read.ok()) return read;
  if (state.lapTable.size() != kLapTableSize || state.nameRegion.size() != kNameTableSize)
    return Status::Failure("it ends too early");
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    FileStart start;
    // Zero bytes are asked for, because only the file's presence and length matter here.
    read = files.ReadFileStart(F1CT(GameDir, slot), 0, start);
    if (!read.ok() && start.found)
      return Status::Failure(F1CT(GameDir, slot) + ": " + read.error());
    if (!start.found) continue;
    if (start.length > kMaxCircuitFileBytes)
      return Status::Failure(F1CT(GameDir, slot) + ": file too large");
    state.trackLengths[static_cast<std::size_t>(slot) - 1] = start.length;
  }
  return Status::Ok();
}

std::vector<FilePiece> KeptSeasonPieces(const std::string& GameDir, const SeasonState& state) {
  std::string head(KeptSeasonHeader());
  // The entry count is fixed at 2 + 16 = 18: two places of gp2.exe, then one entry for each slot,
  // whether or not it has a track file.
  PutNumber(head, 2 + kSlotCount, 4);
  head += EntryHeader({JournalEntry::Kind::kExeBytes, 0, state.offsets.lapTable, {}},
                      state.lapTable.size()) +
          state.lapTable;
  head += EntryHeader({JournalEntry::Kind::kExeBytes, 0, state.offsets.nameRegion, {}},
                      state.nameRegion.size()) +
          state.nameRegion;
  std::vector<FilePiece> pieces;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto& length = state.trackLengths[static_cast<std::size_t>(slot) - 1];
    const JournalEntry entry{
        length ? JournalEntry::Kind::kTrackFile : JournalEntry::Kind::kNoTrackFile, slot, 0, {}};
    // A slot without a track file still gets an entry, with length 0. It stays in head and goes
    // out with whatever follows, so neighbouring empty slots share one piece.
    head += EntryHeader(entry, length.value_or(0));
    if (!length) continue;
    // What has gathered in head must go out before the track's range, so that the track's bytes
    // directly follow their own entry header.
    pieces.push_back(FilePiece::Bytes(std::move(head)));
    // A moved-from string has no specified content; clearing it makes it surely empty for the next
    // entries.
    head.clear();
    pieces.push_back(FilePiece::Range(F1CT(GameDir, slot), 0, *length));
  }
  head += kRecordEndMark;
  pieces.push_back(FilePiece::Bytes(std::move(head)));
  return pieces;
}

std::vector<FileChange> KeepSeasonChanges(const std::string& GameDir, const SeasonState& state,
                                          const FileSystem& files) {
  std::vector<FileChange> changes;
  // With no original kept yet, both seasons are written from the same state; later only the undo
  // season is.
  for (const KeptSeason season : {KeptSeason::kOriginal, KeptSeason::kUndo}) {
    const bool existed = files.IsFile(KeptSeasonPath(GameDir, season));
    if (existed && season == KeptSeason::kOriginal) continue;  // never replaced
    changes.push_back({JournalEntry::Kind::kKeptFile, static_cast<int>(season), existed,
                       KeptSeasonPieces(GameDir, state), true});
  }
  return changes;
}

Status ReadKeptSeason(const FileSystem& files, const std::string& path, const PatchOffsets& offsets,
                      KeptSeasonIndex& index) {
  index = KeptSeasonIndex();
  const std::optional<std::uint64_t> size = files.FileLength(path);
  if (!size) return Status::Failure("its length cannot be read");
  if (*size > kMaxKeptSeasonBytes) return Status::Failure("file too large");
  // Must come before the subtraction of 4 below, which would wrap round for a shorter file.
  if (*size < kRecordHeaderBytes + kRecordTrailerBytes) return Status::Failure(kDamaged);

  // The checksum over everything before it, read in pieces.
  Crc32 crc;
  std::string part;
  // Everything but the 4 bytes of the checksum at the end.
  const std::uint64_t body = *size - 4;
  for (std::uint64_t at = 0; at < body; at += kCopyPieceBytes) {
    const std::uint64_t ask = std::min(kCopyPieceBytes, body - at);
    const Status read = files.ReadBytes(path, at, ask, part);
    if (!read.ok()) return read;
    // The file can end sooner than its length promised; a short piece would also put later offsets
    // out of step with the checksum.
    if (part.size() != ask) return Status::Failure(kDamaged);
    crc.Add(part);
  }
  if (!ReadExactly(files, path, body, 4, part) || Number(part, 0, 4) != crc.Value())
    return Status::Failure(kDamaged);

  // The form: the header, gp2.exe's places, then the 16 track files.
  if (!ReadExactly(files, path, 0, kRecordHeaderBytes, part) ||
      part.substr(0, KeptSeasonHeader().size()) != KeptSeasonHeader() ||
      Number(part, KeptSeasonHeader().size(), 4) != 2 + kSlotCount)
    return Status::Failure(kDamaged);
  std::uint64_t at = kRecordHeaderBytes;
  // An entry header is kind (1 byte), slot (1), offset (8) and length (8), which puts the fields
  // at 0, 1, 2 and 10.
  for (int i = 0; i < 2 + kSlotCount; ++i) {
    if (!ReadExactly(files, path, at, kEntryHeaderBytes, part)) return Status::Failure(kDamaged);
    const auto kind = static_cast<JournalEntry::Kind>(Number(part, 0, 1));
    const int slot = static_cast<int>(Number(part, 1, 1));
    const std::uint64_t offset = Number(part, 2, 8);
    const std::uint64_t length = Number(part, 10, 8);
    at += kEntryHeaderBytes;
    if (length > body - at) return Status::Failure(kDamaged);
    if (i < 2) {
      const bool lap = i == 0;
      if (kind != JournalEntry::Kind::kExeBytes || slot != 0 ||
          offset != (lap ? offsets.lapTable : offsets.nameRegion) ||
          length != (lap ? kLapTableSize : kNameTableSize))
        return Status::Failure(kDamaged);
      if (!ReadExactly(files, path, at, length, lap ? index.lapTable : index.nameRegion))
        return Status::Failure(kDamaged);
    } else {
      // Entries 2 to 17 belong to slots 1 to 16, so a slot that is repeated, left out or out of
      // order fails here.
      const int expected = i - 1;
      if (slot != expected || offset != 0) return Status::Failure(kDamaged);
      if (kind == JournalEntry::Kind::kTrackFile) {
        if (length > kMaxCircuitFileBytes) return Status::Failure(kDamaged);
        // At this point at is just past the entry header, so it is the place of the track's first
        // byte.
        index.tracks[static_cast<std::size_t>(slot) - 1] = KeptSeasonIndex::Track{at, length};
      } else if (kind != JournalEntry::Kind::kNoTrackFile || length != 0) {
        return Status::Failure(kDamaged);
      }
    }
    // Steps over a track's bytes without reading them again; the checksum has already covered
    // them.
    at += length;
  }
  // The end mark must lie directly before the checksum, so extra bytes after the last entry are
  // refused even when the checksum matches.
  if (!ReadExactly(files, path, at, kRecordEndMark.size(), part) || part != kRecordEndMark ||
      at + kRecordEndMark.size() != body)
    return Status::Failure(kDamaged);
  return Status::Ok();
}

}  // namespace pitboard
