#include "cli/game_options.h"

#include "cli/command_error.h"
#include "platform/paths.h"
#include "platform/program_folder.h"

namespace pitboard::cli {

std::string DictionaryPath(const CommandContext& context) {
  if (!context.arguments.Has(kOptDic)) return DictionaryPathIn(platform::ProgramFolder());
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
  if (!edition)
    UsageError("unknown edition \"" + name + "\" (english, french, dutch, italian or spanish)");
  return *edition;
}

GameFolder OpenGame(const std::string& dir, const FileSystem& files) {
  GameFolder game;
  game.GameDir = dir;
  game.GameExePath = GameExePathIn(dir);
  if (!files.IsFolder(dir)) Refuse(dir + ": no such folder");
  if (!files.IsFile(game.GameExePath))
    Refuse(game.GameExePath + ": no such file, so this is no GP2 folder");
  const auto size = files.FileLength(game.GameExePath);
  if (!size) Refuse(game.GameExePath + ": its size cannot be read");
  const auto edition = EditionFromExeSize(*size);
  if (!edition)
    Refuse(game.GameExePath + ": its size, " + std::to_string(*size) +
           " bytes, is that of no known edition of GP2");
  game.GameEdition = *edition;
  return game;
}

}  // namespace pitboard::cli
