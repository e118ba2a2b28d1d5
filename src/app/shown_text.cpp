/*
 * Converts system text to UTF-8 first, then escapes control characters in that result.
 */
#include "app/shown_text.h"

#include "platform/system_text.h"
#include "tracks/unicode_text.h"

namespace pitboard {

std::string ShownSystemText(const std::string& text) {
  return EscapeControlCharacters(platform::SystemTextToUtf8(text));
}

}  // namespace pitboard
