#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/native_files.h"

namespace pitboard::platform {

std::filesystem::path NativePath(const std::string& path) {
  if (path.empty()) return {};
  // A drive alone ("C:", the game folder of a game in a drive's root) names
  // the drive's root, which the library does not find without its backslash.
  if (path.size() == 2 && path[1] == ':') return NativePath(path + '\\');
  const int length =
      MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  return std::filesystem::path(wide);
}

std::string PathText(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  // A letter that the code page lacks becomes "?", as in the system's own
  // single-byte functions.
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                      nullptr, nullptr);
  return text;
}

bool IsHiddenEntry(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  if (CopyFileW(from.c_str(), to.c_str(), FALSE)) return {};
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

}  // namespace pitboard::platform
