#include "winui/wide_text.h"

#include <windows.h>

#include "platform/system_text.h"
#include "platform/wide_text_win32.h"

namespace pitboard::winui {

std::wstring WideOfUtf8(std::string_view utf8) { return platform::WideOf(CP_UTF8, utf8); }

std::string Utf8OfWide(std::wstring_view wide) { return platform::BytesOf(CP_UTF8, wide); }

std::wstring WideOfSystemText(const std::string& text) {
  return WideOfUtf8(platform::SystemTextToUtf8(text));
}

std::string SystemTextOfWide(std::wstring_view wide) {
  return platform::Utf8ToSystemText(Utf8OfWide(wide));
}

}  // namespace pitboard::winui
