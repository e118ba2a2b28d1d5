/*
 * Converts a name from the command line to the game's code page, or ends in a usage error that
 * quotes the name. Two failures are told apart: a byte that begins no character, and a character
 * that the code page lacks.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "cli/command_error.h"
#include "platform/system_text.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

// "U+20AC", the way Unicode names a character.
std::string CodePointName(char32_t character) {
  // Eight hex digits at most, "U+" and the terminator take 11 bytes.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

}  // namespace

std::string GameNameArgument(const std::string& argument) {
  const GameText converted = GameTextFromUtf8(platform::SystemTextToUtf8(argument));
  if (!converted.unconvertible) return converted.text;
  const UnconvertibleCharacter& bad = *converted.unconvertible;
  // Messages are in the system's encoding, like the argument they quote.
  if (!bad.character) {
    char byte[8];
    // Without the cast, a byte such as 0xE9 could be sign-extended where char is signed and no
    // longer print as two digits.
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bad.text.front()));
    UsageError("the name \"" + argument + "\" is not UTF-8 text: the byte " + byte +
               " begins no character");
  }
  UsageError("the name \"" + argument + "\" holds \"" + platform::Utf8ToSystemText(bad.text) +
             "\" (" + CodePointName(*bad.character) +
             "), which has no place in the game's code page");
}

}  // namespace pitboard::cli
