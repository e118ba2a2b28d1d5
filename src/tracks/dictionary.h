#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/status.h"
#include "tracks/edition.h"
#include "tracks/track_info.h"

namespace pitboard {

// What naming depends on: the game's edition and the dictionary file
// (language.dic in the program's folder).
struct Language {
  Edition edition = Edition::English;
  std::string dictionaryPath;
};

inline constexpr const char* kDictionaryFileName = "language.dic";

// programFolder + separator + "language.dic".
std::string DictionaryPathIn(const std::string& programFolder);

// The dictionary the programs read: language.dic beside the program where
// there is one, else the one in installedDataFolder (an installed package's)
// where there is one there, else the path beside the program, which then
// names no file and renames nothing. An empty installedDataFolder is not
// looked in.
std::string FindDictionary(const std::string& programFolder, const std::string& installedDataFolder,
                           const FileSystem& files);

// The value stored under key in section of the profile file at path, at most
// 254 characters; empty when the file, the section or the key is missing.
// The file is read once in an operation (OperationScope), so that a change
// counts from the next operation on; outside one, every call reads it.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& path);

// Ok when the dictionary of language can be read or is missing; the reason
// when it is there but cannot be read, so that its lookups found nothing
// where entries may be. Showing a circuit untranslated is harmless; writing
// country forms into gp2.exe without the player's entries is not.
Status DictionaryStatus(const Language& language);

// The dictionary section of names ("English" ...) and of country forms
// ("English_Adj" ...) of an edition; empty for an edition outside 0 to 4.
std::string NameSection(Edition edition);
std::string FormSection(Edition edition);

// text without its leading and trailing blanks; blanks are spaces only, so a
// tab or any other byte stays part of a dictionary value.
std::string TrimBlanks(const std::string& text);

// Replaces Country and Name of info through the "All_Languages" section and
// then the section of the edition; an operation of its own when no
// operation is running, so its four lookups read the dictionary once.
void Translations(TrackInfo& info, const Language& language);

// The Name or the Country that Translations makes of it: each is renamed
// from itself alone, so a caller may rename each country once.
std::string Translation(const std::string& nameOrCountry, const Language& language);
// The same in place: a name the dictionary does not know costs no copy.
void Translate(std::string& nameOrCountry, const Language& language);

}  // namespace pitboard
