#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tracks/info_fields.h"
#include "tracks/track_info.h"
#include "tracks/track_reader.h"

namespace pitboard {

// One circuit file that a search found. Its texts and its search key share
// one allocation of their exact size, so that ten thousand rows stay small;
// copying a row is cheap enough for a window to keep its own.
class FoundCircuit {
 public:
  FoundCircuit() = default;
  // A circuit read as info (the dictionary applied) from the file fileName
  // (a name of the system's encoding) in the folder numbered folder of the
  // search (see CircuitSearch::folders).
  FoundCircuit(const TrackInfo& info, TrackFileKind kind, std::string_view fileName,
               std::uint32_t folder);
  // The same, with its search key already made (AppendSearchKey), and the
  // lap length in whole metres where the file tells it (InfoLengthMetres;
  // at most kLongestLapMetres).
  FoundCircuit(const TrackInfo& info, TrackFileKind kind, std::string_view fileName,
               std::uint32_t folder, std::optional<std::string_view> searchKey,
               std::optional<std::uint32_t> lengthMetres = std::nullopt);
  FoundCircuit(const FoundCircuit& other);
  FoundCircuit& operator=(const FoundCircuit& other);
  FoundCircuit(FoundCircuit&& other) noexcept;
  FoundCircuit& operator=(FoundCircuit&& other) noexcept;
  ~FoundCircuit() = default;

  // Code page 1252 texts, as the browser's rows show them: Name and Country
  // through DosToWin, the others as the file holds them. ShownText (from
  // tracks/unicode_text.h) gives them in UTF-8 for a window or a terminal.
  std::string_view Name() const { return Field(kName); }
  std::string_view Country() const { return Field(kCountry); }
  std::string_view Year() const { return Field(kYear); }
  std::string_view Laps() const { return Field(kLaps); }
  std::string_view Author() const { return Field(kAuthor); }
  // The file's name in the system's encoding (ShownSystemText shows it).
  std::string_view FileName() const { return Field(kFileName); }
  // The number of laps as a number (LapsNumber of Laps), for sorting.
  std::uint32_t LapsCount() const;

  // The lap length in whole metres where the header's "LengthMeters" tells
  // it; nothing otherwise.
  std::optional<std::uint32_t> LengthMetres() const {
    if (lengthMetres_ == 0) return std::nullopt;
    return lengthMetres_;
  }

  TrackFileKind kind() const { return static_cast<TrackFileKind>(kind_); }
  // Numbers the row's folder in CircuitSearch::folders.
  std::uint32_t folder() const { return folder_; }

  // The folded Name, Country, Year, Author and file name, each ended by
  // kSearchKeyFieldEnd, for SearchQuery::Matches.
  std::string_view SearchKey() const;

 private:
  enum FieldIndex { kName, kCountry, kYear, kLaps, kAuthor, kFileName, kFieldCount };
  std::string_view Field(FieldIndex index) const;

  std::string_view Texts() const { return {texts_.get(), size_}; }

  // The fields one after the other, then the search key.
  std::unique_ptr<char[]> texts_;
  std::uint32_t size_ = 0;
  // Where each field ends in texts_; the last one is where the key starts.
  std::array<std::uint16_t, kFieldCount> ends_{};
  std::uint32_t folder_ = 0;
  // The length (0 when unknown) and the kind share four bytes, so that a
  // row stays 32 bytes besides its texts.
  std::uint32_t lengthMetres_ : 24 = 0;
  std::uint32_t kind_ : 8 = static_cast<std::uint32_t>(TrackFileKind::Unknown);
};

// Appends to key the search key of a circuit read as info from the file
// fileName, as FoundCircuit::SearchKey gives it.
void AppendSearchKey(const TrackInfo& info, std::string_view fileName, std::string& key);

}  // namespace pitboard
