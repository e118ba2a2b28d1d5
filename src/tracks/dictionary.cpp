#include "tracks/dictionary.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/operation_scope.h"
#include "platform/paths.h"
#include "platform/profile_string.h"

namespace pitboard {
namespace {

// The profile service's buffer: 254 characters and the terminating zero.
constexpr std::size_t kValueBufferSize = 255;
using ValueBuffer = std::array<char, kValueBufferSize>;

const std::string kNoDefault;
const std::string kAllLanguages = "All_Languages";

std::string_view TrimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The value of key in section, in buffer; ReadIniString without a copy.
std::string_view LookUp(const std::string& section, const std::string& key, const std::string& path,
                        ValueBuffer& buffer) {
  std::size_t count =
      platform::GetProfileString(section, key, kNoDefault, buffer.data(), buffer.size(), path);
  // The service counts at most 254; the bound keeps a wrong count from
  // reaching past the buffer.
  if (count > buffer.size() - 1) count = buffer.size() - 1;
  return std::string_view(buffer.data(), count);
}

// A reading of many circuits looks up four names for each: a value that is
// found replaces field in place, and one that is not costs no copy.
void Replace(std::string& field, std::string_view value) {
  if (!value.empty()) field.assign(value);
}

}  // namespace

std::string TrimBlanks(const std::string& text) { return std::string(TrimmedBlanks(text)); }

std::string DictionaryPathIn(const std::string& programFolder) {
  return platform::JoinPath(programFolder, kDictionaryFileName);
}

std::string FindDictionary(const std::string& programFolder, const std::string& installedDataFolder,
                           const FileSystem& files) {
  const std::string beside = DictionaryPathIn(programFolder);
  if (installedDataFolder.empty()) return beside;
  // Anything under the name beside the program is the player's, even one
  // that cannot be read or examined: it is taken, so that an installation
  // refuses it rather than quietly writing the other dictionary's forms.
  EntryKind kind = EntryKind::Absent;
  if (!files.ExamineEntry(beside, kind).ok() || kind != EntryKind::Absent) return beside;
  const std::string installed = DictionaryPathIn(installedDataFolder);
  return files.IsFile(installed) ? installed : beside;
}

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& path) {
  ValueBuffer buffer{};
  return std::string(LookUp(section, key, path, buffer));
}

Status DictionaryStatus(const Language& language) {
  if (language.dictionaryPath.empty()) return Status::Ok();
  return platform::ProfileFileStatus(language.dictionaryPath);
}

std::string NameSection(Edition edition) { return EditionName(edition); }

std::string FormSection(Edition edition) {
  const std::string name = EditionName(edition);
  return name.empty() ? std::string() : name + "_Adj";
}

namespace {

// Renames field in place: by All_Languages, then by the edition's own
// section (none for an edition outside the five), whose values are used as
// the profile service returns them.
void Rename(std::string& field, const std::string& section, const std::string& path,
            ValueBuffer& buffer) {
  Replace(field, TrimmedBlanks(LookUp(kAllLanguages, field, path, buffer)));
  if (!section.empty()) Replace(field, LookUp(section, field, path, buffer));
}

}  // namespace

void Translations(TrackInfo& info, const Language& language) {
  const OperationScope operation;
  const std::string section = NameSection(language.edition);
  ValueBuffer buffer{};
  Rename(info.Country, section, language.dictionaryPath, buffer);
  Rename(info.Name, section, language.dictionaryPath, buffer);
}

std::string Translation(const std::string& nameOrCountry, const Language& language) {
  std::string text = nameOrCountry;
  Translate(text, language);
  return text;
}

void Translate(std::string& nameOrCountry, const Language& language) {
  const OperationScope operation;
  ValueBuffer buffer{};
  Rename(nameOrCountry, NameSection(language.edition), language.dictionaryPath, buffer);
}

}  // namespace pitboard
