#include "catalog/found_circuit.h"

#include <utility>

#include "catalog/search_text.h"
#include "platform/system_text.h"
#include "tracks/code_page.h"

namespace pitboard {
namespace {

static_assert(kLongestLapMetres < (1u << 24), "a length fits the 24 bits that a row keeps");

// Folding at most doubles a letter ("ae" for "æ"); a text of other
// letters grows the key once more at most.
void ReserveKey(std::size_t fieldBytes, std::string& key) {
  key.reserve(key.size() + 2 * fieldBytes + 5);
}

// The fields after the name and the country, each ended so that no word
// runs from one into the next.
void AppendKeyRest(std::string_view year, std::string_view author, std::string_view fileName,
                   std::string& key) {
  for (const std::string_view field : {year, author}) {
    AppendFoldedCp1252(field, key);
    key += kSearchKeyFieldEnd;
  }
  AppendFoldedUtf8(platform::SystemTextToUtf8(fileName), key);
  key += kSearchKeyFieldEnd;
}

// The fields a player searches, name and country as shown.
void AppendSearchKey(std::string_view name, std::string_view country, std::string_view year,
                     std::string_view author, std::string_view fileName, std::string& key) {
  ReserveKey(name.size() + country.size() + year.size() + author.size() + fileName.size(), key);
  for (const std::string_view field : {name, country}) {
    AppendFoldedCp1252(field, key);
    key += kSearchKeyFieldEnd;
  }
  AppendKeyRest(year, author, fileName, key);
}

// A name or a country as DosToWin shows it, folded; converted only where
// DosToWin changes it, as few names are.
void AppendFoldedShown(const std::string& text, std::string& key) {
  if (DosToWinKeeps(text)) {
    AppendFoldedCp1252(text, key);
  } else {
    AppendFoldedCp1252(DosToWin(text), key);
  }
  key += kSearchKeyFieldEnd;
}

}  // namespace

void AppendSearchKey(const TrackInfo& info, std::string_view fileName, std::string& key) {
  ReserveKey(info.Name.size() + info.Country.size() + info.Year.size() + info.Author.size() +
                 fileName.size(),
             key);
  AppendFoldedShown(info.Name, key);
  AppendFoldedShown(info.Country, key);
  AppendKeyRest(info.Year, info.Author, fileName, key);
}

FoundCircuit::FoundCircuit(const TrackInfo& info, TrackFileKind kind, std::string_view fileName,
                           std::uint32_t folder)
    : FoundCircuit(info, kind, fileName, folder, std::nullopt) {}

FoundCircuit::FoundCircuit(const TrackInfo& info, TrackFileKind kind, std::string_view fileName,
                           std::uint32_t folder, std::optional<std::string_view> searchKey,
                           std::optional<std::uint32_t> lengthMetres)
    : folder_(folder),
      lengthMetres_(lengthMetres && *lengthMetres <= kLongestLapMetres ? *lengthMetres : 0),
      kind_(static_cast<std::uint32_t>(kind)) {
  const std::string name = DosToWin(info.Name);
  const std::string country = DosToWin(info.Country);
  // No field of a circuit file or a file name comes near this; the bound
  // keeps every end within the 16 bits that hold it.
  constexpr std::size_t kLongestField = 4096;
  std::string_view fields[kFieldCount] = {name,      country,     info.Year,
                                          info.Laps, info.Author, fileName};
  for (std::string_view& field : fields) field = field.substr(0, kLongestField);
  std::string made;
  if (!searchKey) AppendSearchKey(name, country, info.Year, info.Author, fileName, made);
  const std::string_view key = searchKey ? *searchKey : std::string_view(made);
  std::size_t size = key.size();
  for (const std::string_view field : fields) size += field.size();
  texts_ = std::make_unique_for_overwrite<char[]>(size);
  size_ = static_cast<std::uint32_t>(size);
  std::size_t end = 0;
  for (int index = 0; index < kFieldCount; ++index) {
    fields[index].copy(texts_.get() + end, fields[index].size());
    end += fields[index].size();
    ends_[index] = static_cast<std::uint16_t>(end);
  }
  key.copy(texts_.get() + end, key.size());
}

FoundCircuit::FoundCircuit(const FoundCircuit& other)
    : texts_(other.size_ != 0 ? std::make_unique_for_overwrite<char[]>(other.size_) : nullptr),
      size_(other.size_),
      ends_(other.ends_),
      folder_(other.folder_),
      lengthMetres_(other.lengthMetres_),
      kind_(other.kind_) {
  other.Texts().copy(texts_.get(), size_);
}

FoundCircuit& FoundCircuit::operator=(const FoundCircuit& other) {
  if (this != &other) *this = FoundCircuit(other);
  return *this;
}

FoundCircuit::FoundCircuit(FoundCircuit&& other) noexcept
    : texts_(std::move(other.texts_)),
      size_(std::exchange(other.size_, 0)),
      ends_(std::exchange(other.ends_, {})),
      folder_(other.folder_),
      lengthMetres_(other.lengthMetres_),
      kind_(other.kind_) {}

FoundCircuit& FoundCircuit::operator=(FoundCircuit&& other) noexcept {
  texts_ = std::move(other.texts_);
  size_ = std::exchange(other.size_, 0);
  ends_ = std::exchange(other.ends_, {});
  folder_ = other.folder_;
  lengthMetres_ = other.lengthMetres_;
  kind_ = other.kind_;
  return *this;
}

std::string_view FoundCircuit::Field(FieldIndex index) const {
  const std::size_t start = index == 0 ? 0 : ends_[index - 1];
  return Texts().substr(start, ends_[index] - start);
}

std::string_view FoundCircuit::SearchKey() const { return Texts().substr(ends_[kFieldCount - 1]); }

std::uint32_t FoundCircuit::LapsCount() const { return LapsNumber(Laps()); }

}  // namespace pitboard
