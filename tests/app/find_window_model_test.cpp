#include "app/find_window_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace pitboard {
namespace {

using platform::JoinPath;

// A circuit as a walk finds it: name, country, year, laps and author in
// code page 1252, its file, the number of its folder and its length when
// its header gives one.
FoundCircuit Circuit(const char* name, const char* country, const char* year, const char* laps,
                     const char* author, const char* file, std::uint32_t folder = 0,
                     std::optional<std::uint32_t> lengthMetres = std::nullopt) {
  TrackInfo info;
  info.Name = name;
  info.Country = country;
  info.Year = year;
  info.Laps = laps;
  info.Author = author;
  return FoundCircuit(info, TrackFileKind::InfoHeader, file, folder, std::nullopt, lengthMetres);
}

const std::string kRoot = JoinPath(JoinPath("GP2", "circuits"), "trackset");
const std::vector<std::string> kFolders = {kRoot, JoinPath(kRoot, "1998"),
                                           JoinPath(JoinPath(kRoot, "1998"), "Asia")};

// Five circuits over three folders, in the order a walk finds them, three
// with a length; "C\xF4te" is Côte in code page 1252.
std::vector<FoundCircuit> Collection() {
  return {
      Circuit("Lakeside Park", "Canada", "1997", "62", "Anna Lindqvist", "lakeside.dat", 0, 12345),
      Circuit("Circuit de la C\xF4te", "France", "1998", "70", "Jean Moreau", "cote.dat", 0),
      Circuit("Suzuka", "Japan", "1998", "53", "Ken Sato", "suzuka.dat", 2, 5807),
      Circuit("Pampa Verde", "Argentina", "998", "72", "Diego Sosa", "pampa.dat", 1, 980),
      Circuit("Suzuka East", "Japan", "1996", "8", "Ken Sato", "suzuka2.dat", 2),
  };
}

std::vector<std::string> Column(const FindWindowModel& find, FoundColumn column) {
  std::vector<std::string> cells;
  for (int row = 0; row < find.RowCount(); ++row) cells.push_back(find.Cell(row, column));
  return cells;
}

std::vector<std::string> Names(const FindWindowModel& find) {
  return Column(find, FoundColumn::kName);
}

FindWindowModel Walked(bool ended = true) {
  FindWindowModel find;
  find.StartWalk(kRoot);
  const std::vector<FoundCircuit> circuits = Collection();
  find.AddFound(circuits, kFolders);
  if (ended) find.EndWalk(false, "", 0);
  return find;
}

TEST(FindWindowModelTest, ShowsEachCircuitsCellsAndPath) {
  const FindWindowModel find = Walked();
  ASSERT_EQ(find.RowCount(), 5);
  // The texts in UTF-8; the folder from the root's own name down.
  const std::vector<std::string> cote = {
      "Circuit de la C\u00F4te", "France", "1998", "70", "", "Jean Moreau", "trackset"};
  for (int column = 0; column < kFoundColumnCount; ++column)
    EXPECT_EQ(find.Cell(1, static_cast<FoundColumn>(column)), cote[column]) << column;
  EXPECT_EQ(find.Cell(2, FoundColumn::kFolder), JoinPath(JoinPath("trackset", "1998"), "Asia"));
  EXPECT_EQ(find.PathOf(2), JoinPath(kFolders[2], "suzuka.dat"));
  EXPECT_EQ(Column(find, FoundColumn::kLength),
            (std::vector<std::string>{"12,345 m", "", "5,807 m", "980 m", ""}));
  EXPECT_EQ(find.PathOf(0), JoinPath(kRoot, "lakeside.dat"));
  for (const int row : {-1, 5}) {
    EXPECT_EQ(find.Cell(row, FoundColumn::kName), "") << row;
    EXPECT_EQ(find.PathOf(row), "") << row;
  }
  EXPECT_EQ(FindWindowModel::ColumnTitle(FoundColumn::kLength), std::string("Length"));
}

// What the player types keeps the rows that hold every word, case and
// accents aside, in the order they were; the status counts them.
TEST(FindWindowModelTest, FiltersAsThePlayerTypes) {
  FindWindowModel find = Walked();
  EXPECT_EQ(find.Status(), "5 circuits");
  struct Case {
    const char* typed;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"SUZUKA", {"Suzuka", "Suzuka East"}},
      {"cote", {"Circuit de la C\u00F4te"}},
      {"suzuka 1998", {"Suzuka"}},
      {"sato 1996", {"Suzuka East"}},
      {"pampa.dat", {"Pampa Verde"}},
      {"monaco", {}},
      {"  ", {"Lakeside Park", "Circuit de la C\u00F4te", "Suzuka", "Pampa Verde", "Suzuka East"}},
  };
  for (const Case& typed : cases) {
    SCOPED_TRACE(typed.typed);
    const FindChanged changes = find.SetQuery(typed.typed);
    EXPECT_TRUE(Has(changes, FindChanged::kRows));
    EXPECT_EQ(Names(find), typed.names);
  }
  find.SetQuery("japan");
  EXPECT_EQ(find.Status(), "2 of 5 circuits");
  EXPECT_EQ(find.Query(), "japan");
  // A space after the word finds what the word found: nothing to redo.
  EXPECT_EQ(find.SetQuery("japan "), FindChanged::kNothing);
}

// A header's click sorts by its column, a second click turns the order
// round; equal rows keep the walk's order both ways; years and laps sort as
// numbers, texts case and accents aside; unknown lengths come last.
TEST(FindWindowModelTest, SortsByAnyColumnBothWays) {
  const std::string l = "Lakeside Park";
  const std::string c = "Circuit de la C\u00F4te";
  const std::string s = "Suzuka";
  const std::string p = "Pampa Verde";
  const std::string e = "Suzuka East";
  struct Case {
    FoundColumn column;
    std::vector<std::string> ascending;
    std::vector<std::string> descending;
  };
  const Case cases[] = {
      {FoundColumn::kName, {c, l, p, s, e}, {e, s, p, l, c}},
      {FoundColumn::kCountry, {p, l, c, s, e}, {s, e, c, l, p}},
      {FoundColumn::kYear, {p, e, l, c, s}, {c, s, l, e, p}},
      {FoundColumn::kLaps, {e, s, l, c, p}, {p, c, l, s, e}},
      {FoundColumn::kAuthor, {l, p, c, s, e}, {s, e, c, p, l}},
      {FoundColumn::kFolder, {l, c, p, s, e}, {s, e, p, l, c}},
      {FoundColumn::kLength, {p, s, l, c, e}, {l, s, p, c, e}},
  };
  for (const Case& sorted : cases) {
    SCOPED_TRACE(FindWindowModel::ColumnTitle(sorted.column));
    FindWindowModel find = Walked();
    EXPECT_EQ(find.SortColumn(), std::nullopt);
    EXPECT_TRUE(Has(find.SortBy(sorted.column), FindChanged::kSort));
    EXPECT_EQ(find.SortColumn(), sorted.column);
    EXPECT_FALSE(find.Descending());
    EXPECT_EQ(Names(find), sorted.ascending);
    find.SortBy(sorted.column);
    EXPECT_TRUE(find.Descending());
    EXPECT_EQ(Names(find), sorted.descending);
  }
  // Another column sorts ascending again.
  FindWindowModel find = Walked();
  find.SortBy(FoundColumn::kName);
  find.SortBy(FoundColumn::kName);
  find.SortBy(FoundColumn::kLaps);
  EXPECT_FALSE(find.Descending());
  EXPECT_EQ(Names(find), (std::vector<std::string>{e, s, l, c, p}));
}

// The selection stays with its circuit through sorting and filtering, is
// not shown while its circuit is filtered out, and comes back with it.
TEST(FindWindowModelTest, TheSelectionFollowsItsCircuit) {
  FindWindowModel find = Walked();
  EXPECT_EQ(find.SelectedRow(), -1);
  EXPECT_EQ(find.Select(7), FindChanged::kNothing);
  EXPECT_EQ(find.Select(2), FindChanged::kSelection);  // Suzuka
  find.SortBy(FoundColumn::kLaps);
  EXPECT_EQ(find.SelectedRow(), 1);
  find.SetQuery("canada");
  EXPECT_EQ(find.SelectedRow(), -1);
  find.SetQuery("japan");
  EXPECT_EQ(find.SelectedRow(), 1);
  EXPECT_EQ(find.PathOf(find.SelectedRow()), JoinPath(kFolders[2], "suzuka.dat"));
}

// While the walk goes on, each batch joins the rows in the order of the
// sort and under the text, and the status counts what was found; then it
// says how the walk ended.
TEST(FindWindowModelTest, FillsInBatchesWhileTheWalkGoesOn) {
  FindWindowModel find;
  find.SortBy(FoundColumn::kName);
  find.SetQuery("japan");
  EXPECT_TRUE(Has(find.StartWalk(kRoot), FindChanged::kStatus));
  EXPECT_TRUE(find.Walking());
  EXPECT_EQ(find.Status(), "Searching\u2026 0 circuits");
  const std::vector<FoundCircuit> circuits = Collection();
  const std::span<const FoundCircuit> all(circuits);
  // The first batch holds no circuit of Japan: the rows stay, the count
  // changes.
  EXPECT_EQ(find.AddFound(all.first(2), std::span(kFolders).first(1)), FindChanged::kStatus);
  EXPECT_EQ(find.Status(), "Searching\u2026 0 of 2 circuits");
  EXPECT_TRUE(Has(find.AddFound(all.subspan(2), kFolders), FindChanged::kRows));
  EXPECT_EQ(Names(find), (std::vector<std::string>{"Suzuka", "Suzuka East"}));
  EXPECT_EQ(find.Status(), "Searching\u2026 2 of 5 circuits");
  find.SetQuery("");
  EXPECT_EQ(Names(find).front(), "Circuit de la C\u00F4te");

  EXPECT_EQ(find.EndWalk(false, "", 2), FindChanged::kStatus);
  EXPECT_FALSE(find.Walking());
  EXPECT_EQ(find.Status(), "5 circuits (2 folders could not be read)");
  find.EndWalk(true, "", 0);
  EXPECT_EQ(find.Status(), "Search cancelled: 5 circuits");
  find.EndWalk(false, "The folder cannot be read.", 0);
  EXPECT_EQ(find.Status(), "The folder cannot be read.");

  // A new walk starts with no rows and no selection; text and order stay.
  find.Select(0);
  find.StartWalk(kRoot);
  EXPECT_EQ(find.RowCount(), 0);
  EXPECT_EQ(find.SelectedRow(), -1);
  EXPECT_EQ(find.SortColumn(), FoundColumn::kName);
}

TEST(FindWindowModelTest, CountsWithThousandsSeparated) {
  FindWindowModel find;
  find.StartWalk(kRoot);
  std::vector<FoundCircuit> many(1250, Circuit("Track", "Italy", "1994", "53", "Me", "t.dat"));
  many.back() = Circuit("Monza", "Italy", "1994", "53", "Me", "monza.dat");
  find.AddFound(many, kFolders);
  find.EndWalk(false, "", 1);
  EXPECT_EQ(find.Status(), "1,250 circuits (1 folder could not be read)");
  find.SetQuery("monza");
  EXPECT_EQ(find.Status(), "1 of 1,250 circuits (1 folder could not be read)");
}

}  // namespace
}  // namespace pitboard
