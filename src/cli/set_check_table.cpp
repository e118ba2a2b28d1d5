/*
 * Lays out the findings of a set check in aligned columns and derives the command's exit status
 * from the check. Rows are gathered first, headings included, because the column widths are known
 * only once every row has been seen.
 */
#include "cli/set_check_table.h"

#include <algorithm>

#include "cli/cli.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

// Pads by shown width, not bytes: "é" is two bytes but one column, so a width of 4 adds three
// spaces. A longer text is returned uncut.
std::string Padded(std::string text, std::size_t width) {
  const std::size_t has = ShownWidth(text);
  if (has < width) text.append(width - has, ' ');
  return text;
}

}  // namespace

std::vector<Line> SetCheckTable(const SetCheck& check, const std::vector<std::string>& paths) {
  struct Row {
    std::string slot, file, finding;
  };
  std::vector<Row> rows;
  rows.push_back({"Slot", "File", "Finding"});
  for (const Finding& finding : check.findings) {
    // Slots count from 1, so slot 3 reads paths[2]. Slot 0, or one beyond paths, is shown as a
    // finding on the whole set, which also keeps the index in range.
    const bool ofSet = finding.slot == 0 || finding.slot > paths.size();
    rows.push_back({ofSet ? "-" : std::to_string(finding.slot),
                    ofSet ? "(the set)" : Line(SystemText{paths[finding.slot - 1]}).utf8(),
                    finding.text});
  }
  std::size_t slotWidth = 0;
  std::size_t fileWidth = 0;
  for (const Row& row : rows) {
    slotWidth = std::max(slotWidth, ShownWidth(row.slot));
    fileWidth = std::max(fileWidth, ShownWidth(row.file));
  }
  std::vector<Line> table;
  for (const Row& row : rows)
    table.push_back(Line().Own(Padded(row.slot, slotWidth) + "  " + Padded(row.file, fileWidth) +
                               "  " + row.finding));
  return table;
}

int PrintSetCheck(const SetCheck& check, const std::vector<std::string>& paths,
                  CommandContext& context) {
  if (check.Clean()) {
    context.terminal.Print(Line().Own(kCleanSetText));
    return kExitSuccess;
  }
  context.terminal.PrintLines(SetCheckTable(check, paths));
  // Findings that do not amount to a refusal are printed and still exit with success.
  return check.Refused() ? kExitFailure : kExitSuccess;
}

}  // namespace pitboard::cli
