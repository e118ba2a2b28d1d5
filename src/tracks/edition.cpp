#include "tracks/edition.h"

#include <algorithm>
#include <cctype>

namespace pitboard {
namespace {

struct EditionRow {
  Edition edition;
  const char* name;
};

constexpr EditionRow kEditions[] = {
    {Edition::English, "English"}, {Edition::French, "French"},   {Edition::Dutch, "Dutch"},
    {Edition::Italian, "Italian"}, {Edition::Spanish, "Spanish"},
};

}  // namespace

std::string EditionName(Edition edition) {
  for (const auto& row : kEditions)
    if (row.edition == edition) return row.name;
  return "";
}

std::optional<Edition> EditionFromName(const std::string& name) {
  for (const auto& row : kEditions) {
    const std::string known = row.name;
    if (known.size() == name.size() &&
        std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return row.edition;
  }
  return std::nullopt;
}

}  // namespace pitboard
