#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/console.h"

namespace pitboard::platform {

// A Windows console shows bytes in its own code page (437 or 850 mostly),
// which would turn every accented letter into another. Output that goes to
// a file or a pipe is not touched by this.
void PrepareConsoleOutput() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace pitboard::platform
