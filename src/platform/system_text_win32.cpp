#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/system_text.h"
#include "platform/wide_text_win32.h"

namespace pitboard::platform {

std::string SystemTextToUtf8(std::string_view text) {
  return BytesOf(CP_UTF8, WideOf(CP_ACP, text));
}

std::string Utf8ToSystemText(std::string_view utf8) {
  // A missing character becomes "?", not a look-alike letter (an L for an
  // L with a stroke).
  return BytesOf(CP_ACP, WideOf(CP_UTF8, utf8));
}

}  // namespace pitboard::platform
