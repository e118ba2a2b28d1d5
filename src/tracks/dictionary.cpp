#include "tracks/dictionary.h"

#include <array>
#include <cstddef>

#include "platform/operation_scope.h"
#include "platform/paths.h"
#include "platform/profile_string.h"

namespace pitboard {
namespace {

// The profile service's buffer: 254 characters and the terminating zero.
constexpr std::size_t kValueBufferSize = 255;

}  // namespace

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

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
  std::array<char, kValueBufferSize> buffer{};
  std::size_t count =
      platform::GetProfileString(section, key, "", buffer.data(), buffer.size(), path);
  // The service counts at most 254; the bound keeps a wrong count from
  // reaching past the buffer.
  if (count > buffer.size() - 1) count = buffer.size() - 1;
  return std::string(buffer.data(), count);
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

std::string Renamed(std::string text, const Language& language) {
  const std::string& path = language.dictionaryPath;
  std::string value = TrimBlanks(ReadIniString("All_Languages", text, path));
  if (!value.empty()) text = std::move(value);
  // An edition outside the five consults no section of its own.
  const std::string section = NameSection(language.edition);
  if (section.empty()) return text;
  // Edition values are used as the profile service returns them.
  value = ReadIniString(section, text, path);
  if (!value.empty()) text = std::move(value);
  return text;
}

}  // namespace

void Translations(TrackInfo& info, const Language& language) {
  const OperationScope operation;
  info.Country = Renamed(std::move(info.Country), language);
  info.Name = Renamed(std::move(info.Name), language);
}

std::string Translation(const std::string& nameOrCountry, const Language& language) {
  const OperationScope operation;
  return Renamed(nameOrCountry, language);
}

}  // namespace pitboard
