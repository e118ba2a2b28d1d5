#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard::platform {

// The stored texts of stored_text.h for a program whose code page is
// programCodePage (GetACP) on a system whose ANSI code page is
// legacyCodePage (LegacyCodePage), so that every pair can be tried.
std::string StoredTextOf(std::string_view text, unsigned programCodePage, unsigned legacyCodePage);
std::string SystemTextOfStored(std::string_view stored, unsigned programCodePage,
                               unsigned legacyCodePage);

// Utf8InSystemCodePage for a system whose ANSI code page is legacyCodePage.
std::optional<std::string> Utf8InCodePage(std::string_view utf8, unsigned legacyCodePage);

// The ANSI code page of the system's locale: the code page of the programs
// that ask for none, which GetACP gives only to them.
unsigned LegacyCodePage();

}  // namespace pitboard::platform
