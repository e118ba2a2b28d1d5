/*
 * Copies the bytes unchanged in both directions, so a round trip loses nothing.
 */
#include "platform/stored_text.h"

namespace pitboard::platform {

std::string SystemTextToStoredText(std::string_view text) { return std::string(text); }

std::string StoredTextToSystemText(std::string_view stored) { return std::string(stored); }

}  // namespace pitboard::platform
