#include "cli/terminal.h"

#include <algorithm>
#include <ostream>

#include "cli/command_error.h"
#include "cli/command_table.h"
#include "platform/system_text.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

// The one escape of everything the tool writes. Standard error writes each
// piece at once, so every line goes as one text.
std::string ShownLine(std::string_view utf8) { return EscapeControlCharacters(utf8) + '\n'; }

}  // namespace

Line& Line::operator<<(SystemText text) { return Own(platform::SystemTextToUtf8(text.text)); }

Line& Line::operator<<(CircuitText text) { return Own(Cp1252ToUtf8(text.cp1252)); }

Line& Line::Own(std::string_view utf8) {
  utf8_ += utf8;
  return *this;
}

void Terminal::Print(const Line& line) { out_ << ShownLine(line.utf8()); }

void Terminal::PrintLines(const std::vector<Line>& lines) {
  std::string shown;
  for (const Line& line : lines) shown += ShownLine(line.utf8());
  out_ << shown;
}

void Terminal::PrintJson(std::string_view json) {
  const bool plain = std::none_of(json.begin(), json.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7F;
  });
  // A control character here would be the caller's fault: it is escaped
  // rather than written raw.
  out_ << (plain ? std::string(json) : EscapeControlCharacters(json)) << '\n';
}

void Terminal::Message(std::string_view message) {
  Line line;
  line.Own(kProgramName).Own(": ") << SystemText{message};
  err_ << ShownLine(line.utf8());
}

void Terminal::PrintError(const std::vector<Line>& lines) {
  std::string shown;
  for (const Line& line : lines) shown += ShownLine(line.utf8());
  err_ << shown;
}

bool Terminal::ResultsDelivered() { return static_cast<bool>(out_.flush()); }

void RequireResultsAfterChange(Terminal& terminal, std::string_view done,
                               std::string_view results) {
  if (terminal.ResultsDelivered()) return;
  throw CommandError(kExitInstalledUnreported, std::string(done) + ", but " + std::string(results) +
                                                   " could not be written to standard output");
}

}  // namespace pitboard::cli
