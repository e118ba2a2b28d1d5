#pragma once

namespace pitboard::platform {

// Makes the console show the program's output as UTF-8, the encoding in
// which the command-line tool writes every text. Call once, before the
// first output.
void PrepareConsoleOutput();

}  // namespace pitboard::platform
