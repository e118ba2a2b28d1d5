#include "platform/code_page_1252.h"
#include "platform/stored_text.h"

namespace pitboard::platform {

std::string SystemTextToStoredText(std::string_view text) { return std::string(text); }

std::string StoredTextToSystemText(std::string_view stored) { return std::string(stored); }

std::optional<std::string> Utf8InSystemCodePage(std::string_view utf8) {
  return Utf8InCodePage1252(utf8);
}

}  // namespace pitboard::platform
