// The country forms over any dictionary, country and form number: every
// edition gives the shapes of its rules (the country itself, a form before
// it, or nothing), Dutch gives exactly one of its forms 4 and 5, and the
// forms of a dictionary value never take the whole value's room twice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "scratch_file.h"
#include "tracks/country_forms.h"

namespace {

using namespace pitboard;
using fuzz::Check;

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test comes first: for a shorter text the subtraction would wrap round and substr
  // would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool IsPlain(int id) { return id >= 1 && id <= 3; }

// A dictionary form, one space, the country: the form has no blank at
// either end (it may be empty).
bool IsFormBefore(const std::string& result, const std::string& country) {
  // Past this test result holds at least country.size() + 1 bytes, so the length computed next
  // cannot wrap below zero.
  if (!EndsWith(result, " " + country)) return false;
  const std::string_view form =
      std::string_view(result).substr(0, result.size() - country.size() - 1);
  // The empty test guards front() and back(). For the country "Italie", "en Italie" leaves the
  // form "en" and passes; with two spaces between them it leaves "en " and fails.
  return form.empty() || (form.front() != ' ' && form.back() != ' ');
}

void CheckFrench(const std::string& country, int id, const std::string& result,
                 const std::string& value) {
  if (value.empty()) {
    if (id == 1)
      Check(result == "de " + country || result == "d'" + country, "no built-in French form 1");
    else if (id == 2)
      Check(result == "en " + country, "no built-in French form 2");
    else if (id == 3)
      Check(result == "la " + country || result == "l'" + country, "no built-in French form 3");
    else
      Check(result == country, "a French form beyond 3 is not the country");
    return;
  }
  if (id == 2) {
    // Form 2 gets no size limit, unlike 1 and 3: "en " before the country is accepted whatever the
    // value, even one shorter than "en".
    Check(IsFormBefore(result, country) || result == "en " + country, "a broken French form 2");
  } else if (IsPlain(id)) {
    Check(IsFormBefore(result, country), "a French form is not a form, a space and the country");
    // The 1 is the joining space: a value of 4 bytes and a country of 6 allow at most 11.
    Check(result.size() <= value.size() + 1 + country.size(), "a French form outgrew its value");
  } else {
    Check(result.empty(), "a French value gave a form beyond 3");
  }
}

void CheckForm(Edition edition, const std::string& country, int id, const std::string& result,
               const std::string& value) {
  switch (edition) {
    case Edition::French:
      return CheckFrench(country, id, result, value);
    case Edition::English:
    case Edition::Dutch:
    case Edition::Italian:
    case Edition::Spanish:
      if (IsPlain(id)) return Check(result == country, "a plain form is not the country");
      if (id != 4 && id != 5) return Check(result.empty(), "a form beyond 5 is not empty");
      // Only forms 4 and 5 of these four editions get past the switch, so the checks below need
      // not look at other numbers.
      break;
    default:
      return Check(result.empty(), "an edition outside the five gave a form");
  }
  if (edition == Edition::English && id == 4)
    Check(result == (value.empty() ? country + "n" : value), "a wrong English adjective");
  if (edition == Edition::Spanish && id == 4)
    Check(StartsWith(result, " ") && !result.empty(), "a Spanish adjective without its space");
  if (edition == Edition::Italian && id == 4)
    Check(result == (value.empty() ? country : value), "a wrong Italian adjective");
  // Dutch 4 and 5 pass through here unchecked, since one is right only in relation to the other;
  // the entry point compares the pair.
  if (id == 5 && edition != Edition::Dutch) Check(result.empty(), "form 5 outside Dutch");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  // The order of these reads is the layout of a seed: changing it gives saved inputs another
  // meaning. Rest() takes all that is left, so it comes last.
  const Edition edition = fuzz::EditionChoice(input.Byte());
  const std::int16_t anyId = input.Int16();
  const std::string country = input.Text();
  // Written before any lookup, because both the expected value and TranslateAdj read this same
  // path.
  fuzz::ScratchDictionary().Write(input.Rest());
  const Language language{edition, fuzz::ScratchDictionary().path()};

  // The dictionary's value for the country, as the forms read it.
  const std::string section = FormSection(edition);
  const std::string value =
      section.empty()
          ? std::string()
          : TrimBlanks(ReadIniString(section, country, fuzz::ScratchDictionary().path()));

  // Forms 1 to 5 run for every input, whatever it holds; anyId adds one number from the whole
  // 16-bit range, zero and negatives included, and may repeat one of them.
  for (const int id : {1, 2, 3, 4, 5, static_cast<int>(anyId)}) {
    const std::string result = TranslateAdj(country, static_cast<std::int16_t>(id), language);
    CheckForm(edition, country, id, result, value);
  }
  if (edition == Edition::Dutch) {
    const bool adjective = !TranslateAdj(country, 4, language).empty();
    const std::string van = TranslateAdj(country, 5, language);
    // Holds when one form is given alone: both give true != true and neither gives false != false,
    // and each of these stops the run.
    Check(adjective != !van.empty(), "Dutch gave not exactly one of forms 4 and 5");
    Check(van.empty() || van == " van " + country, "a wrong Dutch form 5");
  }
  return 0;
}
