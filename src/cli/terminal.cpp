/*
 * Assembles lines in UTF-8 and writes them to the two streams with control characters escaped.
 * Pieces are converted when they join a Line, but escaping waits until the line is written, so it
 * covers the whole text once. Results from Add gather in waiting_, and each other writer empties
 * that buffer before its own output, which keeps the order. A new method that writes must do the
 * same.
 */
#include "cli/terminal.h"

#include <algorithm>
#include <ostream>

#include "cli/command_error.h"
#include "cli/command_table.h"
#include "platform/system_text.h"
#include "tracks/unicode_text.h"

namespace pitboard::cli {
namespace {

// The one escape of everything the tool writes, a line appended to shown.
void AppendShownLine(std::string& shown, std::string_view utf8) {
  AppendEscapedControlCharacters(shown, utf8);
  // Added after the escape, so that this line break itself stays raw.
  shown += '\n';
}

// Standard error writes each piece at once, so every line goes as one text.
std::string ShownLine(std::string_view utf8) {
  std::string shown;
  AppendShownLine(shown, utf8);
  return shown;
}

}  // namespace

std::size_t ShownWidth(std::string_view utf8) {
  const std::string shown = EscapeControlCharacters(utf8);
  return static_cast<std::size_t>(std::count_if(shown.begin(), shown.end(), [](char c) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", C3 A9, counts as
    // one. Each character counts as one column.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

Line& Line::operator<<(SystemText text) { return Own(platform::SystemTextToUtf8(text.text)); }

Line& Line::operator<<(CircuitText text) {
  AppendCp1252AsUtf8(utf8_, text.cp1252);
  return *this;
}

// Appended without conversion, so the text must be UTF-8 already.
Line& Line::Own(std::string_view utf8) {
  utf8_ += utf8;
  return *this;
}

Terminal::~Terminal() { WriteWaiting(); }

void Terminal::Print(const Line& line) {
  WriteWaiting();
  out_ << ShownLine(line.utf8());
}

void Terminal::Add(const Line& line) {
  AppendShownLine(waiting_, line.utf8());
  if (waiting_.size() >= kResultBatch) WriteWaiting();
}

void Terminal::PrintLines(const std::vector<Line>& lines) {
  WriteWaiting();
  std::string shown;
  for (const Line& line : lines) AppendShownLine(shown, line.utf8());
  out_ << shown;
}

void Terminal::WriteWaiting() {
  if (waiting_.empty()) return;
  out_ << waiting_;
  waiting_.clear();
}

void Terminal::PrintJson(std::string_view json) {
  const bool plain = std::none_of(json.begin(), json.end(), [](char c) {
    // char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative and pass
    // for control characters.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7F;
  });
  // A control character here would be the caller's fault: it is escaped
  // rather than written raw.
  WriteWaiting();
  out_ << (plain ? std::string(json) : EscapeControlCharacters(json)) << '\n';
}

void Terminal::Message(std::string_view message) {
  Line line;
  // Only message is converted from the system's encoding; the name and the colon are the tool's
  // own text.
  line.Own(kProgramName).Own(": ") << SystemText{message};
  WriteWaiting();
  err_ << ShownLine(line.utf8());
}

void Terminal::PrintError(const std::vector<Line>& lines) {
  WriteWaiting();
  std::string shown;
  for (const Line& line : lines) AppendShownLine(shown, line.utf8());
  err_ << shown;
}

bool Terminal::ResultsDelivered() {
  WriteWaiting();
  // A stream's error state stays set until it is cleared, so a write that failed earlier shows
  // here too, not just a failing flush.
  return static_cast<bool>(out_.flush());
}

void RequireResultsAfterChange(Terminal& terminal, std::string_view done,
                               std::string_view results) {
  // Call this after the last result, as it vouches only for what was printed before it.
  if (terminal.ResultsDelivered()) return;
  throw CommandError(kExitInstalledUnreported, std::string(done) + ", but " + std::string(results) +
                                                   " could not be written to standard output");
}

}  // namespace pitboard::cli
