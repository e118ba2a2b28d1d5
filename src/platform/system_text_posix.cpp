/*
 * Both directions copy the bytes without checking them, so malformed input survives.
 */
#include "platform/system_text.h"

namespace pitboard::platform {

std::string SystemTextToUtf8(std::string_view text) { return std::string(text); }

std::string Utf8ToSystemText(std::string_view utf8) { return std::string(utf8); }

}  // namespace pitboard::platform
