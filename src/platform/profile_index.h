#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/status.h"

namespace pitboard::platform {

// Names compared as the Windows profile service compares the dictionary's
// texts: letters A-Z equal a-z, every other byte stands for itself.
struct FoldedNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct FoldedNameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// A profile (INI) file read once, answering lookups by the rules of the
// Windows profile-string service as far as the dictionary needs them: what a
// lookup in the file would have found when it was read.
class ProfileIndex {
 public:
  // Reads the file at path, found whatever the letter case of its name. A
  // missing file, or anything but a regular file (a device or a pipe could
  // block or never end), holds no entries.
  static ProfileIndex Read(const std::string& path);

  // Ok when the file was read or is missing; the reason when something is
  // there that could not be read (a folder, a pipe, a failed read), so that
  // a caller for whom missing entries would be wrong can tell.
  const Status& status() const { return status_; }

  // Copies the value of key in section, or defaultValue when there is none,
  // into buffer (size characters, zero-terminated, cut to size - 1) and
  // returns the number of characters before the terminating zero, as the
  // service does.
  std::size_t GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue, char* buffer, std::size_t size) const;

 private:
  // The first line of each key in a section; nothing for a key line
  // without "=", which hides any later line of the key.
  using Entries =
      std::unordered_map<std::string, std::optional<std::string>, FoldedNameHash, FoldedNameEqual>;

  // A section's entries, and one bit for the hash of each of its names
  // (its low bits): a clear bit tells, from a table small enough to stay in
  // the processor's cache, that a name is not there, without looking into
  // the entries; most look-ups of a reading of many circuits find nothing.
  struct SectionEntries {
    Entries entries;
    std::vector<std::uint64_t> nameBits;
    void MarkNames();
    bool MayHold(std::string_view name) const;
  };

  // The value of key in the first section named section; nullptr when the
  // section or the key is missing or the key's line has no "=".
  const std::string* Find(std::string_view section, std::string_view key) const;

  // The first section named section; nullptr when there is none.
  const SectionEntries* Section(std::string_view section) const;

  // The sections of the last two look-ups, spelled as they were asked for:
  // a reading of many circuits asks for two sections in turn (all
  // languages, then the edition's) for every circuit. Each index is used
  // by one thread at a time (an operation's belongs to its thread); a copy
  // or a move starts with none, as the entries it points to are the
  // original's.
  struct RecentSection {
    std::string name;
    const SectionEntries* entries = nullptr;
  };
  struct RecentSections {
    RecentSections() = default;
    RecentSections(const RecentSections&) {}
    RecentSections& operator=(const RecentSections&) {
      count = 0;
      return *this;
    }
    std::array<RecentSection, 2> last;
    std::size_t count = 0;
  };
  mutable RecentSections recent_;

  // The first section of each name; lines before the first section header
  // form the section of no name.
  std::unordered_map<std::string, SectionEntries, FoldedNameHash, FoldedNameEqual> sections_;
  Status status_;
};

}  // namespace pitboard::platform
