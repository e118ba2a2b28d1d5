#pragma once

#include <QString>
#include <string>

namespace pitboard::ui {

// What the window shows of the core's texts. Circuit texts are code page
// 1252 bytes; file and folder names, paths and messages are texts of the
// system's encoding. Each is shown in Unicode with its control characters
// written as visible escapes ("\x0a" for a line break, as the core escapes
// them), so that a line break in a name never makes two rows or two lines.
QString ShownGameText(const std::string& cp1252);
QString ShownSystemText(const std::string& text);

// Texts of the system's encoding to and from Qt's, for paths handed to and
// taken from dialogs and the settings store, unescaped.
QString FromSystemText(const std::string& text);
std::string ToSystemText(const QString& text);

}  // namespace pitboard::ui
