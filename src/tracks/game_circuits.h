#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pitboard {

// One of the game's own circuits. Its track file carries no readable
// information: the reader knows it by the file's exact length.
struct GameCircuit {
  std::uint64_t length;  // of its track file, in bytes
  const char* name;
  const char* country;
  const char* laps;   // the race's laps, as decimal text
  const char* maker;  // its Editor and Author
  const char* year;
};

inline constexpr const char* kGameMaker = "Microprose";
inline constexpr std::size_t kSeasonSize = 16;

// The game's season as it ships: the track file of slot k (f1ct01.dat to
// f1ct16.dat) holds kSeason[k - 1], Interlagos first and Adelaide last.
inline constexpr std::array<GameCircuit, kSeasonSize> kSeason = {{
    {32406, "Interlagos", "Brazil", "71", kGameMaker, "1994"},
    {32506, "TI Circuit Aida", "Pacific", "83", kGameMaker, "1994"},
    {37678, "Imola", "San Marino", "61", kGameMaker, "1994"},
    {58290, "Monte-Carlo", "Monaco", "78", kGameMaker, "1994"},
    {34061, "Barcelona", "Spain", "65", kGameMaker, "1994"},
    {34392, "Gilles Villeneuve", "Canada", "69", kGameMaker, "1994"},
    {31767, "Magny Cours", "France", "72", kGameMaker, "1994"},
    {38617, "Silverstone", "Great Britain", "60", kGameMaker, "1994"},
    {31876, "Hockenheim", "Germany", "45", kGameMaker, "1994"},
    {34956, "Hungaroring", "Hungary", "77", kGameMaker, "1994"},
    {45598, "Spa-Francorchamps", "Belgium", "44", kGameMaker, "1994"},
    {41038, "Monza", "Italy", "53", kGameMaker, "1994"},
    {37263, "Estoril", "Portugal", "71", kGameMaker, "1994"},
    {33059, "Jerez", "Europe", "69", kGameMaker, "1994"},
    {35730, "Suzuka", "Japan", "53", kGameMaker, "1994"},
    {44586, "Adelaide", "Australia", "81", kGameMaker, "1994"},
}};

// A circuit that the reader knows besides the season; no slot holds it as
// the game ships.
inline constexpr GameCircuit kPaulRicard = {40812, "Paul Ricard",    "France",
                                            "81",  "Instant Access", "1981"};

// The game's circuit whose track file has exactly this length; nullptr for
// any other length.
const GameCircuit* GameCircuitOfLength(std::uint64_t length);

}  // namespace pitboard
