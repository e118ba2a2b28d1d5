/*
 * Tells the editions of the game apart by the exact byte size of gp2.exe, and turns an edition
 * into its size or name and back. The four lookups share one constant table. What the table does
 * not hold gives nothing, 0 or an empty name, which the caller has to check.
 */
#include "game/edition.h"

#include <algorithm>
#include <cctype>

namespace pitboard {
namespace {

struct EditionRow {
  Edition edition;
  std::uint64_t exeSize;
  const char* name;
};

// The searches return the first match, so no two rows may share an edition, size or name.
constexpr EditionRow kEditions[] = {
    {Edition::English, 5702937, "English"}, {Edition::French, 5707369, "French"},
    {Edition::Dutch, 5705385, "Dutch"},     {Edition::Italian, 5706553, "Italian"},
    {Edition::Spanish, 5707881, "Spanish"},
};

const EditionRow* RowOf(Edition edition) {
  for (const auto& row : kEditions)
    if (row.edition == edition) return &row;
  return nullptr;
}

}  // namespace

std::optional<Edition> EditionFromExeSize(std::uint64_t size) {
  for (const auto& row : kEditions)
    if (row.exeSize == size) return row.edition;
  return std::nullopt;
}

std::uint64_t ExeSizeOf(Edition edition) {
  const EditionRow* row = RowOf(edition);
  return row != nullptr ? row->exeSize : 0;
}

std::string EditionName(Edition edition) {
  const EditionRow* row = RowOf(edition);
  return row != nullptr ? row->name : "";
}

std::optional<Edition> EditionFromName(const std::string& name) {
  for (const auto& row : kEditions) {
    const std::string known = row.name;
    // The sizes must match first: std::equal takes its length from known and would read past a
    // shorter name.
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
