#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include "platform/stored_text_win32.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/stored_text.h"
#include "platform/utf8.h"
#include "platform/wide_text_win32.h"

namespace pitboard::platform {
namespace {

// Well-formed UTF-8 with at least one character beyond ASCII: text of the
// legacy code page seldom is, and ASCII reads the same in every code page.
bool ReadsAsUtf8(std::string_view bytes) {
  bool beyondAscii = false;
  while (!bytes.empty()) {
    const std::optional<Utf8Character> read = DecodeUtf8(bytes);
    if (!read) return false;
    beyondAscii = beyondAscii || read->character >= 0x80;
    bytes.remove_prefix(read->length);
  }
  return beyondAscii;
}

// The code page that stored bytes are read in.
UINT StoredCodePage(std::string_view stored, UINT legacyCodePage) {
  return ReadsAsUtf8(stored) ? CP_UTF8 : legacyCodePage;
}

}  // namespace

std::string StoredTextOf(std::string_view text, unsigned programCodePage, unsigned legacyCodePage) {
  // Bytes that are no text of the program's code page have no characters
  // to convert, and are kept as they are.
  const std::optional<std::wstring> wide = DecodedFromCodePage(programCodePage, text, true);
  if (!wide) return std::string(text);
  // In the legacy code page where it holds every character and the bytes
  // read back as the same text (not as UTF-8, say); else in UTF-8.
  const std::optional<std::string> legacy = EncodedInCodePage(legacyCodePage, *wide, true);
  if (legacy &&
      DecodedFromCodePage(StoredCodePage(*legacy, legacyCodePage), *legacy, false) == wide)
    return *legacy;
  return EncodedInCodePage(CP_UTF8, *wide, false).value_or(std::string(text));
}

std::string SystemTextOfStored(std::string_view stored, unsigned programCodePage,
                               unsigned legacyCodePage) {
  const UINT codePage = StoredCodePage(stored, legacyCodePage);
  // Already the program's text: its bytes as they are, also those that its
  // code page leaves undefined.
  if (codePage == programCodePage) return std::string(stored);
  const std::optional<std::wstring> wide = DecodedFromCodePage(codePage, stored, false);
  if (!wide) return std::string(stored);
  return EncodedInCodePage(programCodePage, *wide, false).value_or(std::string(stored));
}

unsigned LegacyCodePage() {
  static const unsigned codePage = [] {
    // LOCALE_NAME_SYSTEM_DEFAULT names the same locale, but Wine refuses it.
    DWORD number = 0;
    const int read =
        GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(WCHAR));
    // A locale written only in Unicode has no ANSI code page (0): its
    // programs' own is the best guess.
    return read > 0 && number != 0 ? static_cast<unsigned>(number)
                                   : static_cast<unsigned>(GetACP());
  }();
  return codePage;
}

std::optional<std::string> Utf8InCodePage(std::string_view utf8, unsigned legacyCodePage) {
  const std::optional<std::wstring> wide = DecodedFromCodePage(CP_UTF8, utf8, true);
  if (!wide) return std::nullopt;
  const bool ascii = std::all_of(wide->begin(), wide->end(), [](wchar_t c) { return c < 0x80; });
  if (legacyCodePage == CP_UTF8 && !ascii) return std::nullopt;
  std::optional<std::string> bytes = EncodedInCodePage(legacyCodePage, *wide, true);
  if (!bytes || DecodedFromCodePage(legacyCodePage, *bytes, true) != wide) return std::nullopt;
  return bytes;
}

std::optional<std::string> Utf8InSystemCodePage(std::string_view utf8) {
  return Utf8InCodePage(utf8, LegacyCodePage());
}

std::string SystemTextToStoredText(std::string_view text) {
  return StoredTextOf(text, GetACP(), LegacyCodePage());
}

std::string StoredTextToSystemText(std::string_view stored) {
  return SystemTextOfStored(stored, GetACP(), LegacyCodePage());
}

}  // namespace pitboard::platform
