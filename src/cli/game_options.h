#pragma once

#include <string>

#include "cli/command_context.h"
#include "game/game_folder.h"
#include "game/recovery.h"
#include "tracks/dictionary.h"
#include "tracks/edition.h"

namespace pitboard::cli {

// The dictionary to read: the file of --dic, made absolute so that the
// system's profile service never looks for it elsewhere, or the default
// one. A --dic that names no file is refused.
std::string DictionaryPath(const CommandContext& context);

// language.dic beside the program, else the installed package's (see
// FindDictionary).
std::string DefaultDictionaryPath(const CommandContext& context);

// file with the current folder put before it when it is relative, and
// nothing more (links and ".." stay as written); refused when the current
// folder cannot be known.
std::string AbsolutePath(const std::string& file);

// The edition named by --edition; English when the option is absent.
Edition EditionOption(const CommandContext& context);

// The game in dir, its edition taken from the size of its gp2.exe; refuses
// a folder without gp2.exe and a gp2.exe of no known edition's size. An
// installation into dir that was interrupted is put back first, and says
// so on standard error (see RecoverGame). With replacesSeason (undo and
// restore, which put a whole season back) a damaged journal is no refusal:
// the command is the way back from it.
GameFolder OpenGame(const std::string& dir, CommandContext& context, bool replacesSeason = false);

// Puts back an installation into dir that was interrupted, saying so on
// standard error in one line; refuses when its files cannot be put back,
// or when its journal is damaged unless replacesSeason.
// A folder where another installation runs is left to it. Returns what
// the recovery found.
RecoveryResult RecoverGame(const std::string& dir, CommandContext& context,
                           bool replacesSeason = false);

}  // namespace pitboard::cli
