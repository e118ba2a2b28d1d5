#pragma once

#include <QString>
#include <string>

namespace pitboard::ui {

// What the window shows of the system's texts: file and folder names,
// paths and messages, in Unicode with their control characters written as
// visible escapes ("\x0a" for a line break, as the core escapes them), so
// that a line break in a name never makes two rows or two lines. Circuit
// texts come shown from MainWindowControls.
QString ShownSystemText(const std::string& text);

// Texts of the system's encoding to and from Qt's, for paths handed to and
// taken from dialogs and the settings store, unescaped.
QString FromSystemText(const std::string& text);
std::string ToSystemText(const QString& text);

}  // namespace pitboard::ui
