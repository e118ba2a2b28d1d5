#pragma once

#include <cstdint>

#include "game/patch_layout.h"

namespace pitboard {

// Every limit of the write path, derived from one another, so that whatever
// an installation accepts can also be kept, undone and restored.

// Circuit files are tens of kilobytes; anything far larger is no circuit
// and is refused before it is copied. A track file of the game larger than
// this could not be kept, so an installation that would replace it refuses.
inline constexpr std::uint64_t kMaxCircuitFileBytes = 16u << 20;

// Files are copied and checked in pieces of this size, so that memory stays
// within a few of them whatever the size of the set.
inline constexpr std::uint64_t kCopyPieceBytes = 1u << 20;

// The form of a kept season and of the journal: a header, an entry count,
// entries of a kind, a slot, an offset and a length before their bytes,
// then an end mark and a checksum.
inline constexpr std::uint64_t kRecordHeaderBytes = 18 + 4;
inline constexpr std::uint64_t kEntryHeaderBytes = 1 + 1 + 8 + 8;
inline constexpr std::uint64_t kRecordTrailerBytes = 4 + 4;

// A kept season: gp2.exe's two places and 16 track files of the largest
// size that an installation accepts.
inline constexpr std::uint64_t kMaxKeptSeasonBytes =
    kRecordHeaderBytes + (2 + kSlotCount) * kEntryHeaderBytes + kLapTableSize + kNameTableSize +
    kSlotCount * kMaxCircuitFileBytes + kRecordTrailerBytes;

// The journal holds gp2.exe's two places as they were and, for each of the
// 16 track files and 2 kept seasons, only whether it was there (it is kept
// by a rename, not copied), so it never holds more than this; a larger file
// at its name is no journal of ours and is not read.
inline constexpr std::uint64_t kMaxJournalBytes =
    kRecordHeaderBytes + (2 + kSlotCount + 2) * kEntryHeaderBytes + kLapTableSize + kNameTableSize +
    kRecordTrailerBytes;

}  // namespace pitboard
