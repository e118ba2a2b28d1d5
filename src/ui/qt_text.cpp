#include "ui/qt_text.h"

#include "cli/utf8_text.h"

namespace pitboard::ui {
namespace {

// Control characters written as "\x" and two hex digits.
QString Escaped(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

QString ShownGameText(const std::string& cp1252) {
  return Escaped(QString::fromStdString(cli::Cp1252ToUtf8(cp1252)));
}

QString ShownSystemText(const std::string& text) { return Escaped(FromSystemText(text)); }

QString FromSystemText(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToSystemText(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace pitboard::ui
