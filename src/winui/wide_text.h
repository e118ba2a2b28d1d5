#pragma once

#include <string>
#include <string_view>

namespace pitboard::winui {

// The window's texts cross the Win32 calls in UTF-16. The texts that the
// model and its controls give are UTF-8 (MainWindowControls); paths,
// names and messages are the system's texts (platform/system_text.h).

std::wstring WideOfUtf8(std::string_view utf8);
std::string Utf8OfWide(std::wstring_view wide);

// A system text (a path, a folder) as a Win32 call takes it, unescaped.
std::wstring WideOfSystemText(const std::string& text);
// A path that a Win32 call gave, as the model takes it.
std::string SystemTextOfWide(std::wstring_view wide);

}  // namespace pitboard::winui
