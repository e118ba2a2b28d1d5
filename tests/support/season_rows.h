/*
 * Supplies fixed lists of expected texts for tests to compare with a circuit listing or a file
 * list. Both functions return a reference to one list that is built on the first call and lives
 * until the program ends, so callers may keep the reference but cannot change the list through it.
 * Being inline, they can be included by several sources of one program without clashing
 * definitions.
 */
#pragma once

#include <string>
#include <vector>

namespace pitboard::testing {

// The installed set's rows of a game holding its own sixteen circuits, in
// the game's season order.
inline const std::vector<std::string>& SeasonRows() {
  // The order is part of the expectation: Interlagos is at index 0 and Adelaide at 15, so sorting
  // the rows by name would break a comparison in order.
  static const std::vector<std::string> rows = {"Interlagos, Brazil, 1994",
                                                "TI Circuit Aida, Pacific, 1994",
                                                "Imola, San Marino, 1994",
                                                "Monte-Carlo, Monaco, 1994",
                                                "Barcelona, Spain, 1994",
                                                "Gilles Villeneuve, Canada, 1994",
                                                "Magny Cours, France, 1994",
                                                "Silverstone, Great Britain, 1994",
                                                "Hockenheim, Germany, 1994",
                                                "Hungaroring, Hungary, 1994",
                                                "Spa-Francorchamps, Belgium, 1994",
                                                "Monza, Italy, 1994",
                                                "Estoril, Portugal, 1994",
                                                "Jerez, Europe, 1994",
                                                "Suzuka, Japan, 1994",
                                                "Adelaide, Australia, 1994"};
  return rows;
}

// The files of the demo game's trackset folder, as the file list shows them.
inline const std::vector<std::string>& DemoTracksetNames() {
  // These run alphabetically, across each line and then down: azzurro.dat is at index 0,
  // waldberg.dat at 11.
  static const std::vector<std::string> names = {
      "azzurro.dat", "bergheim.dat", "cote.dat",     "dourada.dat", "kirinbay.dat", "lakeside.dat",
      "ostra.dat",   "pampa.dat",    "pinewood.dat", "redmesa.dat", "sierra.dat",   "waldberg.dat"};
  return names;
}

}  // namespace pitboard::testing
