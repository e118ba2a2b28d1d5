#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include "platform/wide_text_win32.h"

#include <windows.h>

namespace pitboard::platform {

std::optional<std::wstring> DecodedFromCodePage(unsigned codePage, std::string_view text,
                                                bool refuseInvalid) {
  if (text.empty()) return std::wstring();
  const DWORD flags = refuseInvalid ? MB_ERR_INVALID_CHARS : 0;
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
  return wide;
}

std::wstring WideOf(unsigned codePage, std::string_view text) {
  return DecodedFromCodePage(codePage, text, false).value_or(std::wstring());
}

std::optional<std::string> EncodedInCodePage(unsigned codePage, std::wstring_view wide,
                                             bool refuseMissing) {
  if (wide.empty()) return std::string();
  // UTF-8 holds every character, and takes neither the flag nor the
  // question whether one was missing; Windows refuses both (Wine does not).
  // The program's code page is UTF-8 where its manifest asks for it, as both
  // programs' manifests do, so CP_ACP is looked up first.
  if (codePage == CP_ACP) codePage = GetACP();
  const bool utf8 = codePage == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL missing = FALSE;
  BOOL* asked = refuseMissing && !utf8 ? &missing : nullptr;
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, asked);
  if (length <= 0 || (refuseMissing && missing)) return std::nullopt;
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

std::string BytesOf(unsigned codePage, std::wstring_view wide) {
  return EncodedInCodePage(codePage, wide, false).value_or(std::string());
}

}  // namespace pitboard::platform
