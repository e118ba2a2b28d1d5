/*
 * Holds the table of the tool's commands and answers from it. Each row ties a command's name to
 * its help texts, the options it accepts and the function that runs it. Both the lookup by name
 * and the help text walk this same table, so a row added here is found and listed without further
 * code. The options are described apart from the rows, in fixed text at the end of the help.
 */
#include "cli/command_table.h"

namespace pitboard::cli {

const std::vector<Command>& Commands() {
  // Built once, on the first call, and kept until the program ends, so references and pointers to
  // its rows stay valid between calls. The fields are filled by position: name, synopsis and
  // summary are all string views, so swapping two of them would still compile. Each synopsis
  // repeats its command's name by hand; renaming a command means changing both. The order of the
  // rows is their order in the help.
  static const std::vector<Command> commands = {
      {"info",
       "info [--edition E | --game DIR] [--dic FILE] [--track] FILE...",
       "show the information of circuit files; --track adds what their track data tells",
       {kOptEdition, kOptGame, kOptDic, kOptTrack},
       RunInfo},
      {"forms",
       "forms [--edition E] [--dic FILE] COUNTRY",
       "the five forms of a country as they are written into the game",
       {kOptEdition, kOptDic},
       RunForms},
      {"installed",
       "installed [--check] [--dic FILE] DIR",
       "the 16 circuits installed in the game in DIR; --check checks them as check does",
       {kOptCheck, kOptDic},
       RunInstalled},
      {"check",
       "check [--dic FILE] DIR [FILE...]",
       "what GP2 and an installation into the game in DIR will make of a set of circuit "
       "files (default: the installed set); exit status 1 when GP2 would refuse one",
       {kOptDic},
       RunCheck},
      {"map",
       "map FILE -o OUT.svg",
       "draw the centre line of a circuit file to scale, with its start line and pit lane, "
       "into OUT.svg, new or replacing the regular file there",
       {kOptOutput},
       RunMap},
      {"install",
       "install DIR [--dry-run] [--dic FILE] (--list TRACKLIST | FILE...)",
       "install 1 to 16 circuits into the game in DIR, any findings of the set first, on standard "
       "error; --dry-run only checks and shows them",
       {kOptDryRun, kOptDic, kOptList},
       RunInstall},
      {"find",
       "find (--in FOLDER [--edition E] | --game DIR) [--dic FILE] [--json] [TEXT...]",
       "the circuits of a folder's tree (or of the game's trackset folder) whose name,\n"
       "      country, year, author or file name hold every word of TEXT, in any case and\n"
       "      with or without accents; a second search reads only what changed",
       {kOptIn, kOptGame, kOptEdition, kOptDic, kOptJson},
       RunFind},
      {"list", "list TRACKLIST", "the paths of a track list", {}, RunList},
      {"make-list",
       "make-list TRACKLIST FILE...",
       "write a track list of 1 to 16 circuit files",
       {},
       RunMakeList},
      {"demo", "demo DIR", "make a demo game in DIR, a new or empty folder", {}, RunDemo},
      {"recover",
       "recover DIR",
       "put the game in DIR back as it was before an installation that was interrupted",
       {},
       RunRecover},
      {"restore",
       "restore [--dic FILE] DIR",
       "put back the season that the game in DIR had before its first installation",
       {kOptDic},
       RunRestore},
      {"undo",
       "undo [--dic FILE] DIR",
       "put back the season that the game in DIR had before its last installation",
       {kOptDic},
       RunUndo},
  };
  return commands;
}

// Compares the whole name, case included, row by row: "list" does not find make-list, and "Info"
// finds nothing. An unknown or empty name gives a null pointer, which the caller must test before
// using the row.
const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

std::string HelpText() {
  // The first piece is made a std::string because two C strings cannot be joined with +.
  std::string text = std::string("usage: ") + kProgramName + " COMMAND [OPTIONS] ARGUMENTS\n\n";
  text += "Commands:\n";
  // Each command takes a synopsis indented by two spaces and a summary indented by six. Only the
  // summary's first line is indented here, so a summary of several lines, such as find's, carries
  // the six spaces after its own line breaks.
  for (const Command& command : Commands()) {
    text += "  ";
    text += command.synopsis;
    text += "\n      ";
    text += command.summary;
    text += '\n';
  }
  // One literal, joined by the compiler from its pieces. Nothing here is derived from the rows: an
  // option added to a row must be described here as well.
  text +=
      "\nOptions:\n"
      "  --edition E   the game's edition: english (default), french, dutch, italian or spanish\n"
      "  --game DIR    take the edition from the size of DIR's gp2.exe\n"
      "  --dic FILE    the language dictionary (default: language.dic beside the program,\n"
      "                else the installed one)\n"
      "  --list FILE   install the circuits of a track list\n"
      "  --dry-run     run every check of an installation and change nothing\n"
      "  --check       check the installed set as the check command does\n"
      "  --track       read each circuit file whole: its lap length worked out from its track\n"
      "                sections, and whether GP2 would load it\n"
      "  -o FILE       the file that map writes (also --output FILE); it must not exist yet\n"
      "  --in FOLDER   find circuits in FOLDER and the folders below it\n"
      "  --json        write what find found as JSON, for scripts\n"
      "  --help        show this help\n"
      "  --version     show the version\n"
      "\nEvery command that reads or changes a game folder first puts back an installation\n"
      "into it that was interrupted (a crash, a power cut), and says so.\n"
      "\nfind keeps what it read in a cache file of the user's ($XDG_CACHE_HOME or ~/.cache\n"
      "on Linux, %LOCALAPPDATA% on Windows: pitboard/circuits.cache), which may be removed\n"
      "at any time. It follows no link, and a folder it cannot read is named and skipped\n"
      "(exit status 1, after what it found).\n"
      "\nExit status: 0 success, 1 refused or failed (nothing changed), 2 wrong command line,\n"
      "3 the game was changed but the result could not be written to standard output,\n"
      "128+N an installation stopped by signal N and put back (130: Ctrl+C).\n";
  return text;
}

}  // namespace pitboard::cli
