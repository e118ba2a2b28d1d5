#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "cli/terminal_text.h"
#include "game/patch_layout.h"
#include "tracks/code_page.h"
#include "tracks/country_forms.h"

namespace pitboard::cli {
namespace {

// The country as an installation passes it to TranslateAdj: translated
// through the dictionary as the reader translates a circuit's country, then
// cut as the game's name table holds it.
std::string InstalledCountry(const std::string& country, const Language& language) {
  TrackInfo info;
  info.Country = country;
  Translations(info, language);
  return InstalledText(info.Country);
}

}  // namespace

int RunForms(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("forms needs exactly one country");
  const std::string name = GameNameArgument(context.operands[0]);
  Language language;
  language.edition = EditionOption(context);
  language.dictionaryPath = DictionaryPath(context);
  const std::string country = InstalledCountry(name, language);
  // The forms are the bytes that the installation writes into gp2.exe,
  // shown as the window shows a country.
  for (std::int16_t form = 1; form <= 5; ++form)
    context.terminal.Print(Line() << form << ": "
                                  << CircuitText{DosToWin(TranslateAdj(country, form, language))});
  return kExitSuccess;
}

}  // namespace pitboard::cli
