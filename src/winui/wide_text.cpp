#include "winui/wide_text.h"

#include <windows.h>

#include "platform/wide_text_win32.h"

namespace pitboard::winui {

std::wstring WideOfUtf8(std::string_view utf8) { return platform::WideOf(CP_UTF8, utf8); }

std::string Utf8OfWide(std::wstring_view wide) { return platform::BytesOf(CP_UTF8, wide); }

// The system's texts are of the ANSI code page (platform/system_text.h).
std::wstring WideOfSystemText(const std::string& text) { return platform::WideOf(CP_ACP, text); }

std::string SystemTextOfWide(std::wstring_view wide) { return platform::BytesOf(CP_ACP, wide); }

}  // namespace pitboard::winui
