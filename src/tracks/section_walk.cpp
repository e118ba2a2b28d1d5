/*
 * Steps through a list of sections and commands in the bytes of a track file. The high byte of
 * each 16-bit word tells what stands there: zero begins a section of ten bytes, 0xFFFF ends the
 * list, and anything else is a command whose argument count gives the size of the step. Pit lane
 * marks gather in a pending section until the section they belong to is read.
 */
#include "tracks/section_walk.h"

#include <array>
#include <cstdio>

#include "tracks/track_bytes.h"

namespace pitboard {
namespace {

constexpr std::size_t kSectionBytes = 10;
constexpr std::uint8_t kLongC5Code = 0xC5;
constexpr std::uint8_t kPitLaneLeaves = 0x86;
constexpr std::uint8_t kPitLaneJoins = 0x87;

// The documented commands and their argument counts; 0 for the unknown
// codes. A count one off breaks every walk, so the table is the one fact
// the walk stands on.
constexpr std::array<std::uint8_t, 0x80> MakeArgumentTable() {
  std::array<std::uint8_t, 0x80> table{};
  auto set = [&table](std::uint8_t count, std::initializer_list<int> codes) {
    for (int code : codes) table[static_cast<std::size_t>(code - 0x80)] = count;
  };
  set(1, {0x83, 0x84, 0x86, 0x87, 0x96, 0x97, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1,
          0xA2, 0xA3, 0xA4, 0xA5, 0xA8, 0xD1, 0xD4, 0xD6, 0xD7, 0xD8, 0xDB, 0xDD});
  set(2,
      {0x80, 0x81, 0x82, 0x88, 0x89, 0x8C, 0x8D, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x98, 0x99,
       0xA9, 0xB0, 0xB9, 0xC0, 0xC1, 0xC6, 0xCE, 0xCF, 0xD2, 0xD3, 0xD5, 0xD9, 0xDA, 0xDC, 0xE0});
  set(3, {0x85, 0x8E, 0x8F, 0x9A, 0xA6, 0xA7, 0xAB, 0xAF, 0xB4, 0xB5, 0xBA, 0xBD, 0xBE, 0xBF, 0xC2,
          0xC3, 0xC7, 0xCC, 0xD0});
  set(4, {0xAA, 0xC4, 0xCD, 0xDE, 0xDF});
  set(5, {0xAC, 0xBB, 0xCA, 0xCB});
  set(6, {0x8A, 0x8B});
  set(7, {kLongC5Code});
  set(8, {0xBC, 0xC8});
  set(9, {0xC9});
  set(14, {0xB8});
  return table;
}

// Worked out at compile time, so a listed code outside 0x80 to 0xFF stops the build instead of
// writing past the table.
constexpr std::array<std::uint8_t, 0x80> kArguments = MakeArgumentTable();

std::string Hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string At(std::size_t position) { return " at byte " + std::to_string(position); }

}  // namespace

std::size_t CommandArguments(std::uint8_t code, bool longC5) {
  // Keeps the index below from going negative; the walk treats the 0 as an unknown command.
  if (code < 0x80) return 0;
  const std::size_t count = kArguments[code - 0x80];
  return code == kLongC5Code && longC5 ? count + 1 : count;
}

// On a problem the sections read so far stay in the result and end stays 0, so callers must look
// at problem before using either.
SectionWalk WalkSections(std::string_view file, std::size_t start, std::size_t limit, bool longC5) {
  SectionWalk walk;
  if (limit > file.size()) limit = file.size();
  TrackSection pending;  // carries the marks of the commands before a section
  std::size_t at = start;
  while (true) {
    // The order matters: the positions are unsigned, so limit - at would wrap to a huge number if
    // at were already past limit.
    if (at > limit || limit - at < 2) {
      walk.problem = "the sections run past their end" + At(at);
      return walk;
    }
    const auto b0 = static_cast<std::uint8_t>(file[at]);
    const auto b1 = static_cast<std::uint8_t>(file[at + 1]);
    // Has to come before the command lookup, which would report 0xFF as an unknown command.
    if (b0 == 0xFF && b1 == 0xFF) {
      walk.end = at + 2;
      return walk;
    }
    if (b1 == 0) {
      if (limit - at < kSectionBytes) {
        walk.problem = "a section runs past the end of its data" + At(at);
        return walk;
      }
      // Tested before adding, so a list of exactly kMaxSections sections still passes if its end
      // mark follows.
      if (walk.sections.size() == kMaxSections) {
        walk.problem = "more than " + std::to_string(kMaxSections) + " sections";
        return walk;
      }
      pending.length = b0;
      pending.curvature = Int16At(file, at + 2);
      pending.heightChange = Int16At(file, at + 4);
      pending.flags = Uint16At(file, at + 6);
      walk.sections.push_back(pending);
      // Clears the marks, so that each counts for one section only.
      pending = TrackSection();
      at += kSectionBytes;
      continue;
    }
    const std::size_t arguments = CommandArguments(b1, longC5);
    if (arguments == 0) {
      walk.problem = "unknown command 0x" + Hex(b1, 2) + At(at);
      return walk;
    }
    // The command's own word holds its first argument in the low byte, so n arguments take 2 * n
    // bytes in all: a C5 with 7 takes 14.
    if (limit - at < 2 * arguments) {
      walk.problem = "command 0x" + Hex(b1, 2) + " runs past the end of its data" + At(at);
      return walk;
    }
    // A mark outlasts other commands up to the next section; one followed directly by the end mark
    // is dropped.
    if (b1 == kPitLaneLeaves) pending.pitLaneLeaves = true;
    if (b1 == kPitLaneJoins) pending.pitLaneJoins = true;
    at += 2 * arguments;
  }
}

}  // namespace pitboard
