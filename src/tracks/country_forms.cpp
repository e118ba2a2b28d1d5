#include "tracks/country_forms.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/ascii.h"

namespace pitboard {
namespace {

// The three French forms of a dictionary value "form 1, form 2, form 3".
// Everything after the second comma, further commas included, is form 3.
// Form 2 exists only in a value with at least two commas.
struct FrenchParts {
  std::string form1;
  std::optional<std::string> form2;
  std::string form3;
};

FrenchParts SplitFrenchValue(const std::string& value) {
  FrenchParts parts;
  const std::size_t c1 = value.find(',');
  if (c1 == std::string::npos) {
    parts.form1 = value;
    parts.form3 = value;
    return parts;
  }
  parts.form1 = TrimBlanks(value.substr(0, c1));
  const std::size_t c2 = value.find(',', c1 + 1);
  if (c2 == std::string::npos) {
    parts.form3 = value;
    return parts;
  }
  parts.form2 = TrimBlanks(value.substr(c1 + 1, c2 - c1 - 1));
  parts.form3 = TrimBlanks(value.substr(c2 + 1));
  return parts;
}

// Only the six unaccented vowels count, in either case: a country beginning
// with an accented capital takes "de " and "la ".
bool StartsWithVowel(const std::string& text) {
  if (text.empty()) return false;
  return std::string_view("aeiouy").find(platform::LowerAscii(text.front())) !=
         std::string_view::npos;
}

// "de ", "en ", "la " before a country, elided to "d'" and "l'" before an
// unaccented vowel.
std::string FrenchBuiltInForm(const std::string& country, std::int16_t id) {
  const bool elide = StartsWithVowel(country);
  switch (id) {
    case 1:
      return (elide ? "d'" : "de ") + country;
    case 2:
      return "en " + country;
    case 3:
      return (elide ? "l'" : "la ") + country;
    default:
      return country;
  }
}

std::string FrenchForm(const std::string& country, std::int16_t id, const std::string& value) {
  if (value.empty()) return FrenchBuiltInForm(country, id);
  const FrenchParts parts = SplitFrenchValue(value);
  switch (id) {
    case 1:
      return parts.form1 + " " + country;
    // A value of fewer than three forms has no form 2 of its own; the
    // built-in one keeps the game's text sound.
    case 2:
      return parts.form2 ? *parts.form2 + " " + country : "en " + country;
    case 3:
      return parts.form3 + " " + country;
    default:
      return {};
  }
}

bool IsPlainForm(std::int16_t id) { return id >= 1 && id <= 3; }

}  // namespace

std::string TranslateAdj(const std::string& StringToTranslate, std::int16_t ID,
                         const Language& language) {
  const std::string section = FormSection(language.edition);
  if (section.empty()) return {};
  const std::string& country = StringToTranslate;
  // The dictionary's forms of the country, looked up only for a form that
  // depends on them: the plain forms of the other editions never do.
  const auto value = [&] {
    return TrimBlanks(ReadIniString(section, country, language.dictionaryPath));
  };

  switch (language.edition) {
    case Edition::English: {
      if (IsPlainForm(ID)) return country;
      if (ID != 4) return {};
      const std::string adjective = value();
      return adjective.empty() ? country + "n" : adjective;
    }
    case Edition::French:
      return FrenchForm(country, ID, value());
    case Edition::Dutch: {
      if (IsPlainForm(ID)) return country;
      if (ID == 4) return value();
      if (ID == 5) return value().empty() ? " van " + country : std::string();
      return {};
    }
    case Edition::Italian: {
      if (IsPlainForm(ID)) return country;
      if (ID != 4) return {};
      const std::string adjective = value();
      return adjective.empty() ? country : adjective;
    }
    case Edition::Spanish: {
      if (IsPlainForm(ID)) return country;
      if (ID != 4) return {};
      const std::string adjective = value();
      return adjective.empty() ? " de " + country : " " + adjective;
    }
  }
  return {};
}

}  // namespace pitboard
