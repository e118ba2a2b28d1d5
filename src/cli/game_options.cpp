/*
 * Turns the options and the folder argument that several commands share into a dictionary path, an
 * edition and an opened game. A value that cannot be used ends the command through Refuse or
 * UsageError, so callers go on with the returned value without testing it. Opening a game runs the
 * recovery first and reads the folder after it.
 */
#include "cli/game_options.h"

#include "cli/command_error.h"
#include "game/patch_layout.h"
#include "platform/installed_layout.h"
#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard::cli {

std::string DefaultDictionaryPath(const CommandContext& context) {
  return FindDictionary(platform::ProgramFolder(), platform::PackageLayout().dataFolder,
                        context.files);
}

std::string DictionaryPath(const CommandContext& context) {
  // The default path is returned as FindDictionary gives it; only a path from --dic is tested and
  // made absolute.
  if (!context.arguments.Has(kOptDic)) return DefaultDictionaryPath(context);
  const std::string path = context.arguments.Value(kOptDic);
  if (!context.files.IsFile(path)) Refuse(path + ": no such dictionary file");
  return AbsolutePath(path);
}

std::string AbsolutePath(const std::string& file) {
  std::string absolute;
  const Status status = platform::MakeAbsolute(file, absolute);
  if (!status.ok()) Refuse(file + ": cannot be made absolute: " + status.error());
  return absolute;
}

Edition EditionOption(const CommandContext& context) {
  if (!context.arguments.Has(kOptEdition)) return Edition::English;
  const std::string name = context.arguments.Value(kOptEdition);
  const auto edition = EditionFromName(name);
  // UsageError does not return, so the edition is dereferenced below only when the name was known.
  if (!edition)
    UsageError("unknown edition \"" + name + "\" (english, french, dutch, italian or spanish)");
  return *edition;
}

RecoveryResult RecoverGame(const std::string& dir, CommandContext& context, bool replacesSeason) {
  RecoveryResult recovery = RecoverGameFolder(dir, context.files);
  switch (recovery.outcome) {
    case RecoveryResult::Outcome::kNothing:
    case RecoveryResult::Outcome::kBusy:
      break;
    case RecoveryResult::Outcome::kRecovered:
      context.terminal.Message(recovery.message);
      // Set only when files were put back; a discarded journal is reported too, but leaves the
      // flag alone.
      context.recovered = true;
      break;
    case RecoveryResult::Outcome::kDiscarded:  // the season is as it was
      context.terminal.Message(recovery.message);
      break;
    case RecoveryResult::Outcome::kDamaged:
      // For a command that replaces the season, the damage is not reported here but left in the
      // returned outcome.
      if (replacesSeason) break;
      Refuse(recovery.message);
    case RecoveryResult::Outcome::kFailed:
      Refuse(recovery.message);
  }
  return recovery;
}

GameFolder OpenGame(const std::string& dir, CommandContext& context, bool replacesSeason) {
  const FileSystem& files = context.files;
  if (!files.IsFolder(dir)) Refuse(dir + ": no such folder");
  // Must come before the folder is read, so that the size of gp2.exe is taken after any files were
  // put back.
  RecoverGame(dir, context, replacesSeason);
  const OpenedGameFolder opened = OpenGameFolder(dir, Edition::English, files);
  const std::string& exe = opened.game.GameExePath;
  // The order matters: the last message dereferences the size, which the test before it has shown
  // to be there.
  if (!opened.exeFound) Refuse(exe + ": no such file, so this is no GP2 folder");
  if (!opened.exeSize) Refuse(exe + ": its size cannot be read");
  if (!opened.editionKnown)
    Refuse(exe + ": its size, " + std::to_string(*opened.exeSize) +
           " bytes, is that of no known edition of GP2");
  return opened.game;
}

}  // namespace pitboard::cli
