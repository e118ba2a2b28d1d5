/*
 * Converts between the system's encoding and QString, with UTF-8 as the step between.
 */
#include "ui/qt_text.h"

#include "platform/system_text.h"
#include "tracks/unicode_text.h"

namespace pitboard::ui {

// The qualified call reaches the core's function; the bare name would find this one.
QString ShownSystemText(const std::string& text) {
  return QString::fromStdString(pitboard::ShownSystemText(text));
}

QString FromSystemText(const std::string& text) {
  return QString::fromStdString(platform::SystemTextToUtf8(text));
}

std::string ToSystemText(const QString& text) {
  return platform::Utf8ToSystemText(text.toStdString());
}

}  // namespace pitboard::ui
