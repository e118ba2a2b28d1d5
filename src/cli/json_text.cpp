/*
 * Writes a text as a quoted JSON string, byte by byte.
 */
#include "cli/json_text.h"

#include <cstdio>

namespace pitboard::cli {

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  for (const char c : utf8) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and pass unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
      json += escape;
    } else {
      json += c;
    }
  }
  json += '"';
  return json;
}

}  // namespace pitboard::cli
