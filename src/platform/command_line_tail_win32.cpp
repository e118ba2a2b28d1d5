#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/command_line_tail.h"
#include "platform/wide_text_win32.h"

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
  // A letter that the code page lacks becomes "?", which is in no file's
  // name: a look-alike letter could name another file that is there.
  return BytesOf(CP_ACP, line);
}

}  // namespace pitboard::platform
