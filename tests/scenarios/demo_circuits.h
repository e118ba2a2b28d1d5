#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "scenarios/window_scenario.h"

namespace pitboard::scenarios {

// What the demo game's circuits show: the custom ones of its trackset folder
// by file name, the game's own by their season index (1 to 16).

// The row text of a trackset file, as List2 and the tips show it.
std::string RowOf(const std::string& file);
std::vector<std::string> RowsOf(const std::vector<std::string>& files);
// The eight label texts of a trackset file.
std::vector<std::string> LabelsOf(const std::string& file);
// The row of a trackset file in the find window's table.
std::string FoundRowOf(const std::string& file);
std::vector<std::string> FoundRowsOf(const std::vector<std::string>& files);
// The trackset files' path, "%T/" + file.
std::string TracksetFile(const std::string& file);
std::vector<std::string> TracksetFiles(const std::vector<std::string>& files);

// The names File1 lists in the game's circuits folder, f1ct01.dat to f1ct16.dat.
std::vector<std::string> InstalledNames();

// The installed circuit of index: its path "%C/f1ctNN.dat" and its row.
std::string InstalledFile(int index);
std::string InstalledRow(int index);
// The rows of installed circuits first to last.
std::vector<std::string> InstalledRows(int first, int last);
// The eight label texts of the first installed circuit, Interlagos.
std::vector<std::string> InterlagosLabels();

// No texts in the eight labels.
std::vector<std::string> EmptyLabels();

// A circuit as the player reaches it: its list and row, and what the New
// Set then holds for it, its path and its row text.
struct Circuit {
  ListBox list = ListBox::kFile1;
  std::string shownAs{};  // its row in list
  int index = 0;          // or its row number, for the installed set
  std::string path{};
  std::string text{};

  RowRef Row() const { return shownAs.empty() ? RowRef(index) : RowRef(shownAs.c_str()); }
};

// A file of the trackset folder, from File1.
Circuit Custom(const std::string& file);
std::vector<Circuit> Customs(std::initializer_list<const char*> files);
// A file of the trackset folder, from the find window's table.
Circuit Found(const std::string& file);
// An installed circuit, from List1.
Circuit Game(int index);
std::vector<Circuit> Games(int first, int last);

std::vector<Circuit> Then(std::vector<Circuit> circuits, const std::vector<Circuit>& more);
// Each added in turn by a double-click on its row.
std::vector<Gesture> DoubleClickEach(const std::vector<Circuit>& circuits);
std::vector<std::string> PathsOf(const std::vector<Circuit>& circuits);
std::vector<std::string> TextsOf(const std::vector<Circuit>& circuits);

}  // namespace pitboard::scenarios
