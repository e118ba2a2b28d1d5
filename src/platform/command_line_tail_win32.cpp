#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/command_line_tail.h"

namespace pitboard::platform {

std::string CommandLineTail(int, char**) {
  const wchar_t* line = GetCommandLineW();
  // The program's name ends at its closing quote, or at the first blank.
  bool quoted = false;
  for (; *line != L'\0'; ++line) {
    if (*line == L'"') {
      quoted = !quoted;
    } else if (!quoted && (*line == L' ' || *line == L'\t')) {
      break;
    }
  }
  while (*line == L' ' || *line == L'\t') ++line;
  const int length = WideCharToMultiByte(CP_ACP, 0, line, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string tail(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, line, -1, tail.data(), length, nullptr, nullptr);
  tail.pop_back();  // the closing zero
  return tail;
}

}  // namespace pitboard::platform
