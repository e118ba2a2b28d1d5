#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/system_text.h"

namespace pitboard::platform {
namespace {

std::wstring Widened(UINT codePage, std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrowed(UINT codePage, DWORD flags, const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

std::string SystemTextToUtf8(std::string_view text) {
  return Narrowed(CP_UTF8, 0, Widened(CP_ACP, text));
}

std::string Utf8ToSystemText(std::string_view utf8) {
  // A missing character becomes "?", not a look-alike letter (an L for an
  // L with a stroke).
  return Narrowed(CP_ACP, WC_NO_BEST_FIT_CHARS, Widened(CP_UTF8, utf8));
}

}  // namespace pitboard::platform
