#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include "platform/stored_text_win32.h"

#include <windows.h>

#include <optional>

#include "platform/stored_text.h"
#include "platform/utf8.h"

namespace pitboard::platform {
namespace {

// The characters of text in codePage; nothing where flags
// (MB_ERR_INVALID_CHARS) refuse a byte of it.
std::optional<std::wstring> Decoded(UINT codePage, std::string_view text, DWORD flags) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
  return wide;
}

// The characters in codePage; where it lacks one, "?" stands for it, or
// with refuseMissing nothing comes back.
std::optional<std::string> Encoded(UINT codePage, const std::wstring& wide, bool refuseMissing) {
  if (wide.empty()) return std::string();
  // UTF-8 holds every character and takes neither the flag nor the question.
  const bool utf8 = codePage == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL missing = FALSE;
  BOOL* asked = utf8 ? nullptr : &missing;
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, asked);
  if (length <= 0 || (refuseMissing && missing)) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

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
  const std::optional<std::wstring> wide = Decoded(programCodePage, text, MB_ERR_INVALID_CHARS);
  if (!wide) return std::string(text);
  // In the legacy code page where it holds every character and the bytes
  // read back as the same text (not as UTF-8, say); else in UTF-8.
  const std::optional<std::string> legacy = Encoded(legacyCodePage, *wide, true);
  if (legacy && Decoded(StoredCodePage(*legacy, legacyCodePage), *legacy, 0) == wide)
    return *legacy;
  return Encoded(CP_UTF8, *wide, false).value_or(std::string(text));
}

std::string SystemTextOfStored(std::string_view stored, unsigned programCodePage,
                               unsigned legacyCodePage) {
  const UINT codePage = StoredCodePage(stored, legacyCodePage);
  // Already the program's text: its bytes as they are, also those that its
  // code page leaves undefined.
  if (codePage == programCodePage) return std::string(stored);
  const std::optional<std::wstring> wide = Decoded(codePage, stored, 0);
  if (!wide) return std::string(stored);
  return Encoded(programCodePage, *wide, false).value_or(std::string(stored));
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

std::string SystemTextToStoredText(std::string_view text) {
  return StoredTextOf(text, GetACP(), LegacyCodePage());
}

std::string StoredTextToSystemText(std::string_view stored) {
  return SystemTextOfStored(stored, GetACP(), LegacyCodePage());
}

}  // namespace pitboard::platform
