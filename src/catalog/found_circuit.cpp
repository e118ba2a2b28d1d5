#include "catalog/found_circuit.h"

#include "catalog/search_text.h"
#include "platform/system_text.h"
#include "tracks/code_page.h"

namespace pitboard {

FoundCircuit::FoundCircuit(const TrackInfo& info, TrackFileKind kind, std::string_view fileName,
                           std::uint32_t folder)
    : folder_(folder), kind_(kind) {
  const std::string name = DosToWin(info.Name);
  const std::string country = DosToWin(info.Country);
  const std::string_view fields[kFieldCount] = {name,      country,     info.Year,
                                                info.Laps, info.Author, fileName};
  std::size_t size = 0;
  for (const std::string_view field : fields) size += field.size();
  texts_.reserve(size * 2 + kFieldCount);
  for (int index = 0; index < kFieldCount; ++index) {
    texts_ += fields[index];
    ends_[index] = static_cast<std::uint16_t>(texts_.size());
  }
  // The key: the fields a player searches, each ended so that no word runs
  // from one into the next.
  for (const FieldIndex index : {kName, kCountry, kYear, kAuthor}) {
    AppendFoldedCp1252(fields[index], texts_);
    texts_ += kSearchKeyFieldEnd;
  }
  AppendFoldedUtf8(platform::SystemTextToUtf8(fileName), texts_);
  texts_ += kSearchKeyFieldEnd;
  texts_.shrink_to_fit();
}

std::string_view FoundCircuit::Field(FieldIndex index) const {
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(texts_).substr(start, ends_[index] - start);
}

std::string_view FoundCircuit::SearchKey() const {
  return std::string_view(texts_).substr(ends_[kFieldCount - 1]);
}

std::uint32_t FoundCircuit::LapsCount() const { return LapsNumber(Laps()); }

}  // namespace pitboard
