#include "game/demo_game.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "game/demo_tracks.h"
#include "game/game_folder.h"
#include "game/installed_set.h"
#include "game/patch_layout.h"
#include "platform/paths.h"
#include "tracks/centre_line.h"
#include "tracks/game_circuits.h"

namespace pitboard {
namespace {

using platform::JoinPath;

// Custom circuits of our own invention. Accented letters are code page 437
// bytes, as circuit files carry them.
struct DemoCircuit {
  const char* file;
  const char* name;
  const char* country;
  const char* editor;
  const char* author;
  const char* year;
  const char* event;
  const char* description;
  const char* laps;
  const char* lapRecord;
};

constexpr DemoCircuit kDemoCircuits[] = {
    {"lakeside.dat", "Lakeside Park", "Canada", "Pitboard Demo", "Anna Lindqvist", "1997",
     "Formula 1", "Grand Prix of the Lakes", "62", "1:21.337"},
    {"cote.dat", "Circuit de la C\x93te", "France", "Pitboard Demo", "Jean Moreau", "1998",
     "Formule 1", "Grand Prix de la C\x93te", "70", "1:24.902"},
    {"pinewood.dat", "Pinewood Ring", "Great Britain", "Pitboard Demo", "Tom Ashby", "1996",
     "Formula 1", "Pinewood Trophy", "58", "1:19.455"},
    {"sierra.dat",
     "Aut\xa2"
     "dromo Sierra Alta",
     "Spain", "Pitboard Demo", "Lucia Prieto", "1997", "Formula 1",
     "Gran Premio de Espa\xa4"
     "a",
     "66", "1:27.610"},
    {"waldberg.dat", "Waldbergring", "Germany", "Pitboard Demo", "Klaus Brenner", "1996",
     "Formula 1", "Preis von Waldberg", "67", "1:31.048"},
    // A lap count of 0 reads as 80.
    {"ostra.dat", "\x99stra Vallen", "Sweden", "Pitboard Demo", "Erik Dahl", "1998", "Demo Cup",
     "Nordic Cup", "0", "1:22.771"},
    // Longer than the 22 characters that the game's name table keeps.
    {"azzurro.dat", "Autodromo Porto Azzurro", "Italy", "Pitboard Demo", "Marco Fabbri", "1997",
     "Formula 1", "Gran Premio del Mare", "64", "1:25.316"},
    {"dourada.dat", "Costa Dourada", "Portugal", "Pitboard Demo", "Rui Matos", "1996", "Formula 1",
     "Grande Pr\x82mio da Costa", "69", "1:18.904"},
    {"bergheim.dat", "Circuit Bergheim", "Austria", "Pitboard Demo", "Lena Hofer", "1998",
     "Formula 1", "Alpine Grand Prix", "71", "1:29.187"},
    {"kirinbay.dat", "Kirin Bay Circuit", "Japan", "Pitboard Demo", "Kenji Arai", "1997",
     "Formula 1", "Bay Cup", "53", "1:23.560"},
    {"redmesa.dat", "Red Mesa Raceway", "USA", "Pitboard Demo", "Dana Brooks", "1996", "Demo Cup",
     "Desert Grand Prix", "75", "1:26.045"},
    {"pampa.dat", "Circuito Pampa Verde", "Argentina", "Pitboard Demo", "Diego Sosa", "1998",
     "Formula 1", "Gran Premio del Sur", "72", "1:20.718"},
};

// The shapes of the custom circuits come after those of the game's.
constexpr std::size_t kFirstCustomShape = kSlotCount;

// The "#GP2INFO" text as real circuit files lay it out: each value is
// followed by "|" and a label whose length is the run that the reader
// skips before the next value ("Country|" is 8 bytes, "Created|" 8,
// "Author|" 7, "Year|" 5, "Event|" 6, "Desc|" 5, "Laps|" 5); the six bytes
// "|Name|" before the first value are dropped unread. The pairs that the
// reader's eight values leave out follow, then the end "|#"; zero bytes
// fill the rest of the 4096 bytes before the track data.
std::string InfoHeader(const DemoCircuit& circuit, std::uint32_t lapUnits) {
  const auto metres = static_cast<long>(lapUnits * kMetresPerTrackUnit);
  return std::string("#GP2INFO|Name|") + circuit.name + "|Country|" + circuit.country +
         "|Created|" + circuit.editor + "|Author|" + circuit.author + "|Year|" + circuit.year +
         "|Event|" + circuit.event + "|Desc|" + circuit.description + "|Laps|" + circuit.laps +
         "|LengthMeters|" + std::to_string(metres) + "|LapRecord|" + circuit.lapRecord + "|#";
}

// A game circuit file: three bytes 0xCF, then its track data, as long as
// the game's file of its slot.
std::string GameCircuitBytes(int slot) {
  return DemoTrackFile("\xCF\xCF\xCF", static_cast<std::size_t>(slot - 1),
                       static_cast<std::size_t>(kSeason[slot - 1].length));
}

Status Failed(const std::string& path, const Status& status) {
  return Status::Failure(path + ": " + status.error());
}

// Whether dir holds no entry. The file primitives search by pattern, where
// "." matches first, so they cannot tell an empty folder; the standard
// library's folder listing can, and only reads.
Status CheckEmpty(const std::string& dir) {
  std::error_code error;
  const bool empty = std::filesystem::is_empty(ResolveLetterCase(dir), error);
  if (error) return Status::Failure(dir + ": the folder cannot be read: " + error.message());
  if (!empty)
    return Status::Failure(dir +
                           ": the folder is not empty; a demo game needs a new or empty "
                           "folder");
  return Status::Ok();
}

Status PrepareFolder(const std::string& dir, FileSystem& files) {
  if (files.IsFile(dir)) return Status::Failure(dir + ": is a file, not a folder");
  if (files.IsFolder(dir)) return CheckEmpty(dir);
  const Status created = files.CreateFolder(dir);
  return created.ok() ? created : Failed(dir, created);
}

}  // namespace

Status MakeDemoGame(const std::string& dir, FileSystem& files) {
  if (Status prepared = PrepareFolder(dir, files); !prepared.ok()) return prepared;

  const std::string exe = GameExePathIn(dir);
  if (Status status = files.SetFileLength(exe, ExeSizeOf(Edition::English)); !status.ok())
    return Failed(exe, status);

  const std::string circuits = JoinPath(dir, "circuits");
  if (Status status = files.CreateFolder(circuits); !status.ok()) return Failed(circuits, status);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string path = F1CT(dir, slot);
    Status status = files.WriteFile(path, GameCircuitBytes(slot));
    if (!status.ok()) return Failed(path, status);
  }

  const std::string trackset = JoinPath(circuits, "trackset");
  if (Status status = files.CreateFolder(trackset); !status.ok()) return Failed(trackset, status);
  std::size_t shape = kFirstCustomShape;
  for (const DemoCircuit& circuit : kDemoCircuits) {
    const std::string path = JoinPath(trackset, circuit.file);
    const DemoTrack track = MakeDemoTrack(shape);
    Status status =
        files.WriteFile(path, DemoTrackFile(InfoHeader(circuit, track.lapUnits), shape++));
    if (!status.ok()) return Failed(path, status);
  }
  return Status::Ok();
}

}  // namespace pitboard
