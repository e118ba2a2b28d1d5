#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/circuit_search.h"
#include "catalog/found_circuit.h"
#include "catalog/search_text.h"

namespace pitboard {

// The columns of the find window's table, left to right.
enum class FoundColumn : int { kName, kCountry, kYear, kLaps, kLength, kAuthor, kFolder };
inline constexpr int kFoundColumnCount = 7;

// What an event of the find window changed, so that the window refreshes
// only those parts.
enum class FindChanged : unsigned {
  kNothing = 0,
  kRows = 1,       // the table's rows (which, their order)
  kSelection = 2,  // the selected row
  kStatus = 4,     // the status line and whether Cancel can be pressed
  kSort = 8,       // the column the rows are sorted by, and its direction
};
constexpr FindChanged operator|(FindChanged a, FindChanged b) {
  return static_cast<FindChanged>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(FindChanged changes, FindChanged part) {
  return (static_cast<unsigned>(changes) & static_cast<unsigned>(part)) != 0;
}

// Everything the find window holds and shows, without widgets: the circuits
// a walk of a folder tree has found so far, the player's text and the rows
// that hold it, their order, the selected row and how far the walk has
// come. The walk itself runs elsewhere (FoundCircuitSearch) and hands its
// circuits here in batches; the shells bind their widgets to this.
class FindWindowModel {
 public:
  // The header of a column: "Name", "Country", "Year", "Laps", "Length",
  // "Author", "Folder".
  static const char* ColumnTitle(FoundColumn column);

  // A new walk of root begins: no circuits, the text and the order kept.
  FindChanged StartWalk(const std::string& root);
  // Circuits the walk found, with the full paths of the folders they lie
  // in, numbered as FoundCircuit::folder() numbers them (all so far). The
  // rows shown take those that hold the text, in order.
  FindChanged AddFound(std::span<const FoundCircuit> circuits,
                       std::span<const std::string> folders);
  // The walk ended, whole, cancelled, or unable to walk the root at all
  // (reason then says why); skipped counts the folders it could not list.
  FindChanged EndWalk(bool cancelled, const std::string& reason, std::size_t skipped);

  // The player's text as typed (UTF-8); the rows shown are those that hold
  // every word of it, case and accents aside.
  FindChanged SetQuery(const std::string& utf8);
  const std::string& Query() const { return queryText_; }

  // A click on a column's header: sorted by it, ascending; a second click
  // on the same column turns the order round. Equal rows keep the order
  // the walk found them in.
  FindChanged SortBy(FoundColumn column);
  std::optional<FoundColumn> SortColumn() const { return sortColumn_; }
  bool Descending() const { return descending_; }

  // The rows shown, top to bottom.
  int RowCount() const { return static_cast<int>(shown_.size()); }
  // A cell as shown, in UTF-8; empty for no such row.
  std::string Cell(int row, FoundColumn column) const;
  // The full path of a row's circuit file, as the New Set takes it; empty
  // for no such row.
  std::string PathOf(int row) const;

  // The selected row: it stays with its circuit when the rows are sorted
  // or filtered again, and is -1 while that circuit is not shown.
  FindChanged Select(int row);
  int SelectedRow() const;

  bool Walking() const { return walking_; }
  // The status line: "Searching… 120 circuits" while the walk runs, then
  // "120 circuits", "12 of 120 circuits" when a text leaves some out, and
  // what stopped the walk.
  std::string Status() const;
  // All circuits found so far, whatever the text.
  std::size_t FoundCount() const { return circuits_.size(); }

 private:
  // The positions in circuits_ in the order of the sort (the walk's order
  // when there is none).
  void Sort();
  void Filter();
  // The folder of a circuit as the Folder column shows it (system text):
  // the root by its own name, and the folders below it from there.
  std::string FolderOf(const FoundCircuit& circuit) const;

  std::string root_;
  std::vector<FoundCircuit> circuits_;
  std::vector<std::string> folders_;  // full paths, by FoundCircuit::folder()
  std::string queryText_;
  SearchQuery query_;
  std::optional<FoundColumn> sortColumn_;
  bool descending_ = false;
  std::vector<std::uint32_t> order_;  // positions in circuits_, sorted
  std::vector<std::uint32_t> shown_;  // those of order_ that hold the query
  std::optional<std::uint32_t> selected_;
  bool walking_ = false;
  bool cancelled_ = false;
  std::string failure_;
  std::size_t skipped_ = 0;
};

}  // namespace pitboard
