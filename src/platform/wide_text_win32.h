#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard::platform {

// Conversions between a code page's bytes and UTF-16, the text of the
// system's wide calls; Windows only. codePage is a Windows code page
// number (CP_ACP, CP_UTF8, 1252).

// The characters of text. With refuseInvalid, nothing where a byte is no
// text of the code page; without, such a byte becomes U+FFFD.
std::optional<std::wstring> DecodedFromCodePage(unsigned codePage, std::string_view text,
                                                bool refuseInvalid);
std::wstring WideOf(unsigned codePage, std::string_view text);

// The bytes of wide in the code page. A character that the code page lacks
// becomes "?" (never a look-alike letter); with refuseMissing, nothing
// comes back instead.
std::optional<std::string> EncodedInCodePage(unsigned codePage, std::wstring_view wide,
                                             bool refuseMissing);
std::string BytesOf(unsigned codePage, std::wstring_view wide);

}  // namespace pitboard::platform
