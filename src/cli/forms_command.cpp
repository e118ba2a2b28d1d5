#include "cli/command_context.h"
#include "cli/command_error.h"
#include "cli/game_options.h"
#include "tracks/country_forms.h"

namespace pitboard::cli {

int RunForms(CommandContext& context) {
  if (context.operands.size() != 1) UsageError("forms needs exactly one country");
  Language language;
  language.edition = EditionOption(context);
  language.dictionaryPath = DictionaryPath(context);
  // The forms go out byte for byte as the installation writes them into
  // gp2.exe, so they are not converted for display.
  for (std::int16_t form = 1; form <= 5; ++form)
    context.out << form << ": " << TranslateAdj(context.operands[0], form, language) << '\n';
  return kExitSuccess;
}

}  // namespace pitboard::cli
