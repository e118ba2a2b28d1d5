/*
 * Builds what the scenarios expect of two sets of circuits: the demo files under %T, looked up by
 * file name, and sixteen installed ones under %C, numbered from 1. Labels come from a table, rows
 * are joined from labels, and Circuit values combine a row with its list and path. Helpers then
 * turn lists of circuits into gestures, paths or texts, keeping their order. The %T and %C marks
 * stay unexpanded in the paths made here.
 */
#include "scenarios/demo_circuits.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "support/season_rows.h"

namespace pitboard::scenarios {
namespace {

// Name, country, editor, author, year, event, description, laps: as the
// window shows them, the circuit files' code page 437 letters converted.
const std::map<std::string, std::vector<std::string>>& TracksetLabels() {
  // The labels are picked by position further down (0 name, 1 country, 3 author, 4 year, 7 laps),
  // so their order must stay. A new circuit also needs an entry in TracksetLengths.
  static const std::map<std::string, std::vector<std::string>> labels = {
      {"lakeside.dat",
       {"Lakeside Park", "Canada", "Pitboard Demo", "Anna Lindqvist", "1997", "Formula 1",
        "Grand Prix of the Lakes", "62"}},
      {"cote.dat",
       {"Circuit de la Côte", "France", "Pitboard Demo", "Jean Moreau", "1998", "Formule 1",
        "Grand Prix de la Côte", "70"}},
      {"pampa.dat",
       {"Circuito Pampa Verde", "Argentina", "Pitboard Demo", "Diego Sosa", "1998", "Formula 1",
        "Gran Premio del Sur", "72"}},
      {"sierra.dat",
       {"Autódromo Sierra Alta", "Spain", "Pitboard Demo", "Lucia Prieto", "1997", "Formula 1",
        "Gran Premio de España", "66"}},
      {"bergheim.dat",
       {"Circuit Bergheim", "Austria", "Pitboard Demo", "Lena Hofer", "1998", "Formula 1",
        "Alpine Grand Prix", "71"}},
      {"azzurro.dat",
       {"Autodromo Porto Azzurro", "Italy", "Pitboard Demo", "Marco Fabbri", "1997", "Formula 1",
        "Gran Premio del Mare", "64"}},
      {"dourada.dat",
       {"Costa Dourada", "Portugal", "Pitboard Demo", "Rui Matos", "1996", "Formula 1",
        "Grande Pr\u00E9mio da Costa", "69"}},
      {"kirinbay.dat",
       {"Kirin Bay Circuit", "Japan", "Pitboard Demo", "Kenji Arai", "1997", "Formula 1", "Bay Cup",
        "53"}},
      {"ostra.dat",
       {"\u00D6stra Vallen", "Sweden", "Pitboard Demo", "Erik Dahl", "1998", "Demo Cup",
        "Nordic Cup", "80"}},
      {"pinewood.dat",
       {"Pinewood Ring", "Great Britain", "Pitboard Demo", "Tom Ashby", "1996", "Formula 1",
        "Pinewood Trophy", "58"}},
      {"redmesa.dat",
       {"Red Mesa Raceway", "USA", "Pitboard Demo", "Dana Brooks", "1996", "Demo Cup",
        "Desert Grand Prix", "75"}},
      {"waldberg.dat",
       {"Waldbergring", "Germany", "Pitboard Demo", "Klaus Brenner", "1996", "Formula 1",
        "Preis von Waldberg", "67"}},
  };
  return labels;
}

// The lap length that each one's header gives, as the find window shows it.
const std::map<std::string, std::string>& TracksetLengths() {
  // Holds the same keys as TracksetLabels; a file missing here still gets its short row, but
  // FoundRowOf throws for it.
  static const std::map<std::string, std::string> lengths = {
      {"azzurro.dat", "6,422 m"}, {"bergheim.dat", "7,251 m"}, {"cote.dat", "7,144 m"},
      {"dourada.dat", "7,281 m"}, {"kirinbay.dat", "6,515 m"}, {"lakeside.dat", "6,222 m"},
      {"ostra.dat", "6,164 m"},   {"pampa.dat", "7,627 m"},    {"pinewood.dat", "7,598 m"},
      {"redmesa.dat", "7,749 m"}, {"sierra.dat", "7,388 m"},   {"waldberg.dat", "7,671 m"},
  };
  return lengths;
}

}  // namespace

std::vector<std::string> LabelsOf(const std::string& file) {
  const auto found = TracksetLabels().find(file);
  // An unknown name throws instead of giving empty labels, so a misspelt file stops the scenario
  // with its name. RowOf, FoundRowOf, Found and Custom all look names up through here.
  if (found == TracksetLabels().end()) throw std::out_of_range("no demo circuit " + file);
  return found->second;
}

// The short row, such as "Lakeside Park, Canada, 1997" for lakeside.dat.
std::string RowOf(const std::string& file) {
  const std::vector<std::string> labels = LabelsOf(file);
  return labels[0] + ", " + labels[1] + ", " + labels[4];
}

std::vector<std::string> RowsOf(const std::vector<std::string>& files) {
  std::vector<std::string> rows;
  for (const std::string& file : files) rows.push_back(RowOf(file));
  return rows;
}

// The find window's row, in another order than the labels: lakeside.dat gives "Lakeside Park |
// Canada | 1997 | 62 | 6,222 m | Anna Lindqvist | trackset".
std::string FoundRowOf(const std::string& file) {
  const std::vector<std::string> labels = LabelsOf(file);
  // Name, country, year, laps, length, author, folder.
  return labels[0] + " | " + labels[1] + " | " + labels[4] + " | " + labels[7] + " | " +
         TracksetLengths().at(file) + " | " + labels[3] + " | trackset";
}

std::vector<std::string> FoundRowsOf(const std::vector<std::string>& files) {
  std::vector<std::string> rows;
  for (const std::string& file : files) rows.push_back(FoundRowOf(file));
  return rows;
}

// Carries both rows: the long one for the list of found circuits, and the short one as the
// circuit's text, which TextsOf later returns.
Circuit Found(const std::string& file) {
  return {ListBox::kFoundCircuits, FoundRowOf(file), 0, TracksetFile(file), RowOf(file)};
}

// Only joins the path; the name is not checked against the tables.
std::string TracksetFile(const std::string& file) { return "%T/" + file; }

std::vector<std::string> TracksetFiles(const std::vector<std::string>& files) {
  std::vector<std::string> paths;
  for (const std::string& file : files) paths.push_back(TracksetFile(file));
  return paths;
}

namespace {

// Pads the number to two digits: 3 gives "f1ct03.dat", ten characters and the terminating null,
// which fit the buffer of 16.
std::string InstalledName(int index) {
  char name[16];
  std::snprintf(name, sizeof name, "f1ct%02d.dat", index);
  return name;
}

}  // namespace

std::vector<std::string> InstalledNames() {
  std::vector<std::string> names;
  for (int index = 1; index <= 16; ++index) names.push_back(InstalledName(index));
  return names;
}

std::string InstalledFile(int index) { return "%C/" + InstalledName(index); }

std::string InstalledRow(int index) {
  // Circuits count from 1 and the rows from 0, so index 1 takes row 0. An index of 0 wraps to a
  // huge position, for which at() throws.
  return testing::SeasonRows().at(static_cast<std::size_t>(index - 1));
}

// Both ends are included: 1 and 3 give three rows, and a first beyond last gives none.
std::vector<std::string> InstalledRows(int first, int last) {
  std::vector<std::string> rows;
  for (int index = first; index <= last; ++index) rows.push_back(InstalledRow(index));
  return rows;
}

// Written out in the label order of TracksetLabels, since that table holds only the demo files.
std::vector<std::string> InterlagosLabels() {
  return {"Interlagos", "Brazil",    "Microprose",           "Microprose",
          "1994",       "Formula 1", "Grand Prix of Brazil", "71"};
}

// Eight empty strings rather than an empty vector, to match the eight labels that a circuit has.
std::vector<std::string> EmptyLabels() { return std::vector<std::string>(8); }

// Unlike Found, gives the bare file name as the second value; path and text are the same for both.
Circuit Custom(const std::string& file) {
  return {ListBox::kFile1, file, 0, TracksetFile(file), RowOf(file)};
}

std::vector<Circuit> Customs(std::initializer_list<const char*> files) {
  std::vector<Circuit> circuits;
  for (const char* file : files) circuits.push_back(Custom(file));
  return circuits;
}

// An installed circuit has no name in the second value but a position counted from 0: Game(1)
// holds 0, the path "%C/f1ct01.dat" and the first season row.
Circuit Game(int index) {
  return {ListBox::kList1, "", index - 1, InstalledFile(index), InstalledRow(index)};
}

// Includes both ends, as InstalledRows does, so the circuits and the rows of one range match one
// by one.
std::vector<Circuit> Games(int first, int last) {
  std::vector<Circuit> circuits;
  for (int index = first; index <= last; ++index) circuits.push_back(Game(index));
  return circuits;
}

// The first list is taken by value, so the caller's own stays as it was. Passing one list for both
// also works, because the inserted range then lies in a different vector from the one that grows.
std::vector<Circuit> Then(std::vector<Circuit> circuits, const std::vector<Circuit>& more) {
  circuits.insert(circuits.end(), more.begin(), more.end());
  return circuits;
}

// Each circuit's Row() is asked for here, while the list is built, and not when the gestures are
// played.
std::vector<Gesture> DoubleClickEach(const std::vector<Circuit>& circuits) {
  std::vector<Gesture> gestures;
  for (const Circuit& circuit : circuits)
    gestures.push_back(DoubleClick(circuit.list, circuit.Row()));
  return gestures;
}

std::vector<std::string> PathsOf(const std::vector<Circuit>& circuits) {
  std::vector<std::string> paths;
  for (const Circuit& circuit : circuits) paths.push_back(circuit.path);
  return paths;
}

// For circuits from Found these are the short rows, not the rows of the find window.
std::vector<std::string> TextsOf(const std::vector<Circuit>& circuits) {
  std::vector<std::string> texts;
  for (const Circuit& circuit : circuits) texts.push_back(circuit.text);
  return texts;
}

}  // namespace pitboard::scenarios
