/*
 * Maps editions to names and back by scanning one constant table, so both directions share the
 * same five spellings.
 */
#include "tracks/edition.h"

#include "platform/ascii.h"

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
  // NameSection and FormSection pass this empty text on, and their callers then skip the edition's
  // dictionary section.
  return "";
}

std::optional<Edition> EditionFromName(const std::string& name) {
  for (const auto& row : kEditions)
    if (platform::EqualIgnoringAsciiCase(row.name, name)) return row.edition;
  return std::nullopt;
}

}  // namespace pitboard
