/*
 * Turns batches of found circuits, a typed text and a sort column into the rows, cells and status
 * text of a table. circuits_ keeps the circuits as they arrived, order_ their positions sorted,
 * and shown_ the part of order_ that matches the text; a row number is an index into shown_. New
 * circuits or another sort column need Sort and then Filter, which reads order_, while a new text
 * needs Filter alone. Events return flags that tell the caller what to refresh.
 */
#include "app/find_window_model.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

#include "platform/paths.h"
#include "tracks/length_text.h"
#include "tracks/unicode_text.h"

namespace pitboard {
namespace {

// A count in the status line: "1 circuit", "1,250 circuits".
std::string Circuits(std::size_t count) {
  std::string digits = std::to_string(count);
  // Commas go in from the right, so the places still to come on the left keep their index:
  // "1234567" becomes "1234,567" and then "1,234,567". The loop ends at three digits or fewer, so
  // no comma leads the number.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits + (count == 1 ? " circuit" : " circuits");
}

// The folder's last name: what the player calls the root.
std::string LastName(const std::string& path) {
  std::size_t end = path.size();
  while (end > 0 && (path[end - 1] == platform::kDirSep || path[end - 1] == '/')) --end;
  std::size_t start = end;
  while (start > 0 && path[start - 1] != platform::kDirSep && path[start - 1] != '/') --start;
  return path.substr(start, end - start);
}

// A year as a number where it is one, so that "998" sorts before "1998";
// other texts after every number.
std::uint32_t YearNumber(std::string_view year) {
  std::uint32_t number = 0;
  // Nine digits reach at most 999,999,999, which fits 32 bits, so the sum below cannot overflow.
  // UINT32_MAX is above any such number and puts empty, longer and non-digit texts last in
  // ascending order.
  if (year.empty() || year.size() > 9) return UINT32_MAX;
  for (const char c : year) {
    if (c < '0' || c > '9') return UINT32_MAX;
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return number;
}

std::string Folded(std::string_view cp1252) {
  std::string folded;
  AppendFoldedCp1252(cp1252, folded);
  return folded;
}

}  // namespace

const char* FindWindowModel::ColumnTitle(FoundColumn column) {
  switch (column) {
    case FoundColumn::kName:
      return "Name";
    case FoundColumn::kCountry:
      return "Country";
    case FoundColumn::kYear:
      return "Year";
    case FoundColumn::kLaps:
      return "Laps";
    case FoundColumn::kLength:
      return "Length";
    case FoundColumn::kAuthor:
      return "Author";
    case FoundColumn::kFolder:
      return "Folder";
  }
  return "";
}

FindChanged FindWindowModel::StartWalk(const std::string& root) {
  root_ = root;
  circuits_.clear();
  folders_.clear();
  // order_, shown_ and selected_ hold positions in circuits_, so none of them may outlive its
  // contents.
  order_.clear();
  shown_.clear();
  selected_.reset();
  walking_ = true;
  cancelled_ = false;
  failure_.clear();
  skipped_ = 0;
  return FindChanged::kRows | FindChanged::kSelection | FindChanged::kStatus;
}

FindChanged FindWindowModel::AddFound(std::span<const FoundCircuit> circuits,
                                      std::span<const std::string> folders) {
  // folders is the whole list so far, not an addition, so a longer one replaces the old. This
  // comes before the return for an empty batch, since circuits of a later batch may lie in these
  // folders.
  if (folders.size() > folders_.size()) folders_.assign(folders.begin(), folders.end());
  if (circuits.empty()) return FindChanged::kNothing;
  circuits_.insert(circuits_.end(), circuits.begin(), circuits.end());
  const std::size_t before = shown_.size();
  Sort();
  Filter();
  // The status counts every circuit; the rows change only when some of the
  // new ones hold the text.
  const FindChanged rows = shown_.size() != before ? FindChanged::kRows | FindChanged::kSelection
                                                   : FindChanged::kNothing;
  return rows | FindChanged::kStatus;
}

FindChanged FindWindowModel::EndWalk(bool cancelled, const std::string& reason,
                                     std::size_t skipped) {
  walking_ = false;
  cancelled_ = cancelled;
  failure_ = reason;
  skipped_ = skipped;
  return FindChanged::kStatus;
}

FindChanged FindWindowModel::SetQuery(const std::string& utf8) {
  if (utf8 == queryText_) return FindChanged::kNothing;
  queryText_ = utf8;
  SearchQuery query(utf8);
  const bool same = query.words() == query_.words();
  query_ = std::move(query);
  // A space typed after a word finds what the word found.
  if (same) return FindChanged::kNothing;
  Filter();
  return FindChanged::kRows | FindChanged::kSelection | FindChanged::kStatus;
}

FindChanged FindWindowModel::SortBy(FoundColumn column) {
  // Worked out before sortColumn_ changes, as it needs the old column. Three clicks on Name give
  // ascending, descending, ascending; a click on Year then starts ascending again.
  descending_ = sortColumn_ == column && !descending_;
  sortColumn_ = column;
  Sort();
  Filter();
  // The same circuits stay shown, so the status line needs no refresh, but the selected one can
  // land on another row.
  return FindChanged::kRows | FindChanged::kSelection | FindChanged::kSort;
}

void FindWindowModel::Sort() {
  order_.resize(circuits_.size());
  // Starting again from the walk's order, not from the last sort, lets the stable sort below leave
  // equal rows as the walk found them.
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  if (!sortColumn_) return;
  // Each row's key worked out once, rather than at every comparison.
  struct Key {
    std::uint32_t number = 0;
    std::string text;
  };
  std::vector<Key> keys(circuits_.size());
  for (std::size_t i = 0; i < circuits_.size(); ++i) {
    const FoundCircuit& circuit = circuits_[i];
    Key& key = keys[i];
    switch (*sortColumn_) {
      case FoundColumn::kName:
        key.text = Folded(circuit.Name());
        break;
      case FoundColumn::kCountry:
        key.text = Folded(circuit.Country());
        break;
      case FoundColumn::kYear:
        key.number = YearNumber(circuit.Year());
        // Texts that are no number share UINT32_MAX and are ordered among themselves by this text,
        // as are "998" and "0998", which share 998.
        key.text = Folded(circuit.Year());
        break;
      case FoundColumn::kLaps:
        key.number = circuit.LapsCount();
        break;
      case FoundColumn::kLength:
        // Zero only fills the key of an unknown length; the partition after the sort decides where
        // those rows go.
        key.number = circuit.LengthMetres().value_or(0);
        break;
      case FoundColumn::kAuthor:
        key.text = Folded(circuit.Author());
        break;
      case FoundColumn::kFolder:
        AppendFoldedUtf8(ShownSystemText(FolderOf(circuit)), key.text);
        break;
    }
  }
  const auto less = [&keys](std::uint32_t a, std::uint32_t b) {
    if (keys[a].number != keys[b].number) return keys[a].number < keys[b].number;
    return keys[a].text < keys[b].text;
  };
  if (descending_) {
    // Swapping the arguments, unlike reversing the sorted list, keeps equal rows in the walk's
    // order.
    std::stable_sort(order_.begin(), order_.end(),
                     [&less](std::uint32_t a, std::uint32_t b) { return less(b, a); });
  } else {
    std::stable_sort(order_.begin(), order_.end(), less);
  }
  // Unknown lengths come last whichever way the column is sorted.
  if (*sortColumn_ == FoundColumn::kLength)
    std::stable_partition(order_.begin(), order_.end(), [this](std::uint32_t at) {
      return circuits_[at].LengthMetres().has_value();
    });
}

void FindWindowModel::Filter() {
  // selected_ is left alone here, so a circuit that one text hides is selected again once another
  // text shows it.
  shown_.clear();
  if (query_.FindsEverything()) {
    shown_ = order_;
    return;
  }
  for (const std::uint32_t at : order_) {
    if (query_.Matches(circuits_[at].SearchKey())) shown_.push_back(at);
  }
}

std::string FindWindowModel::Cell(int row, FoundColumn column) const {
  if (row < 0 || row >= RowCount()) return {};
  const FoundCircuit& circuit = circuits_[shown_[static_cast<std::size_t>(row)]];
  switch (column) {
    case FoundColumn::kName:
      return ShownText(circuit.Name());
    case FoundColumn::kCountry:
      return ShownText(circuit.Country());
    case FoundColumn::kYear:
      return ShownText(circuit.Year());
    case FoundColumn::kLaps:
      return ShownText(circuit.Laps());
    case FoundColumn::kLength: {
      const std::optional<std::uint32_t> metres = circuit.LengthMetres();
      return metres ? MetresText(*metres) : std::string();
    }
    case FoundColumn::kAuthor:
      return ShownText(circuit.Author());
    case FoundColumn::kFolder:
      return ShownSystemText(FolderOf(circuit));
  }
  return {};
}

std::string FindWindowModel::PathOf(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  const FoundCircuit& circuit = circuits_[shown_[static_cast<std::size_t>(row)]];
  if (circuit.folder() >= folders_.size()) return {};
  // Joined as the browser joins its folder and a file, so that a circuit
  // added here and from the file list is the same path, and is added once.
  return platform::JoinPath(folders_[circuit.folder()], std::string(circuit.FileName()));
}

std::string FindWindowModel::FolderOf(const FoundCircuit& circuit) const {
  if (circuit.folder() >= folders_.size()) return {};
  const std::string& folder = folders_[circuit.folder()];
  const std::string name = LastName(root_);
  // The walk spells the root as it was given, made absolute, without a
  // trailing separator; a folder of another spelling shows whole.
  std::string root = root_;
  // A root of one character such as "/" keeps its separator; emptied, it would match the start of
  // any folder.
  while (root.size() > 1 && (root.back() == platform::kDirSep || root.back() == '/'))
    root.pop_back();
  if (folder.compare(0, root.size(), root) != 0) return folder;
  std::size_t below = root.size();
  while (below < folder.size() && (folder[below] == platform::kDirSep || folder[below] == '/'))
    ++below;
  // A matching start does not prove that the folder lies below the root: "/games/gp2" starts with
  // "/games/gp" too, but no separator follows, so it shows whole. For that root, "/games/gp/1998"
  // gives "gp/1998" and the root itself gives "gp".
  if (below == root.size() && below < folder.size()) return folder;  // another folder's name
  return below < folder.size() ? platform::JoinPath(name, folder.substr(below)) : name;
}

FindChanged FindWindowModel::Select(int row) {
  if (row < 0 || row >= RowCount()) return FindChanged::kNothing;
  // Kept as a position in circuits_, not as a row: rows shift with sorting and filtering, while
  // circuits_ only grows until the next StartWalk.
  selected_ = shown_[static_cast<std::size_t>(row)];
  return FindChanged::kSelection;
}

int FindWindowModel::SelectedRow() const {
  if (!selected_) return -1;
  const auto found = std::find(shown_.begin(), shown_.end(), *selected_);
  return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

std::string FindWindowModel::Status() const {
  if (!failure_.empty()) return failure_;
  std::string counts = Circuits(circuits_.size());
  if (shown_.size() != circuits_.size()) counts = std::to_string(shown_.size()) + " of " + counts;
  if (walking_) return "Searching\u2026 " + counts;
  // Reached only when no walk runs. A cancelled one with two unread folders gives "Search
  // cancelled: 12 of 120 circuits (2 folders could not be read)".
  std::string status = cancelled_ ? "Search cancelled: " + counts : counts;
  if (skipped_ == 1) status += " (1 folder could not be read)";
  if (skipped_ > 1) status += " (" + std::to_string(skipped_) + " folders could not be read)";
  return status;
}

}  // namespace pitboard
