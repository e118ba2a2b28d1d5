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
  // No field of a circuit file or a file name comes near this; the bound
  // keeps every end within the 16 bits that hold it.
  constexpr std::size_t kLongestField = 4096;
  std::string_view fields[kFieldCount] = {name,      country,     info.Year,
                                          info.Laps, info.Author, fileName};
  for (std::string_view& field : fields) field = field.substr(0, kLongestField);
  // The key: the fields a player searches, each ended so that no word runs
  // from one into the next.
  std::string key;
  for (const FieldIndex index : {kName, kCountry, kYear, kAuthor}) {
    AppendFoldedCp1252(fields[index], key);
    key += kSearchKeyFieldEnd;
  }
  AppendFoldedUtf8(platform::SystemTextToUtf8(fileName), key);
  key += kSearchKeyFieldEnd;
  std::size_t size = key.size();
  for (const std::string_view field : fields) size += field.size();
  texts_.reserve(size);
  for (int index = 0; index < kFieldCount; ++index) {
    texts_ += fields[index];
    ends_[index] = static_cast<std::uint16_t>(texts_.size());
  }
  texts_ += key;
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
