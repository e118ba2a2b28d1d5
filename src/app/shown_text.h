#pragma once

#include <string>

namespace pitboard {

// The system's text (a file or folder name, a path, a message) as a window
// shows it: in UTF-8, with its control characters written as visible
// escapes, so that a line break in a name never makes two rows or two
// lines. Circuit texts are shown by ShownText (tracks/unicode_text.h).
std::string ShownSystemText(const std::string& text);

}  // namespace pitboard
