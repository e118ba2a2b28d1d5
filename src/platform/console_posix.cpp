#include "platform/console.h"

namespace pitboard::platform {

// Terminals here take UTF-8 as it is.
void PrepareConsoleOutput() {}

}  // namespace pitboard::platform
