#pragma once

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard::cli {

// The tool writes UTF-8, and everything it writes, results and messages
// alike, passes through Terminal, which shows each line with its control
// characters escaped (EscapeControlCharacters, tracks/unicode_text.h): a
// folder or a circuit whose name holds ESC, BEL or CR can neither steer
// the terminal nor break a line. The commands reach the two streams only
// through it.

// A text of the system's encoding in a line: a path, a name from the
// command line.
struct SystemText {
  std::string_view text;
};

// A text of the circuit files in a line: code page 1252 bytes (after
// DosToWin where the game's text is shown).
struct CircuitText {
  std::string_view cp1252;
};

// One line of output, in UTF-8, put together from pieces that each say
// what encoding they come in. A std::string has no place here on its own:
// it must be named SystemText or CircuitText.
class Line {
 public:
  Line() = default;
  // Not explicit, so that the tool's own words (a literal) or one named
  // text are a line as they stand.
  template <std::size_t N>
  Line(const char (&words)[N]) {
    *this << words;
  }
  Line(SystemText text) { *this << text; }
  Line(CircuitText text) { *this << text; }

  template <std::size_t N>
  Line& operator<<(const char (&words)[N]) {
    return Own(std::string_view(words, N - 1));
  }
  Line& operator<<(SystemText text);
  Line& operator<<(CircuitText text);
  template <std::integral Number>
  requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) Line& operator<<(
      Number number) {
    return Own(std::to_string(number));
  }

  // The tool's own text that is no literal: the help and the command table.
  Line& Own(std::string_view utf8);

  // Empties the line, keeping its room: one line put together again and
  // again for thousands of files.
  Line& Clear() {
    utf8_.clear();
    return *this;
  }

  const std::string& utf8() const { return utf8_; }

 private:
  std::string utf8_;
};

// The columns a line's text takes on the terminal: its characters once
// escaped as every line is, so that tables line up whatever names hold.
std::size_t ShownWidth(std::string_view utf8);

class Terminal {
 public:
  Terminal(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  // Writes the results still waiting (see Add).
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // A line of results on standard output.
  void Print(const Line& line);
  // A line of results among many (a command that shows thousands of
  // files), escaped as Print does into one buffer that waits for more and
  // goes out kResultBatch bytes at a time. Everything else the terminal
  // writes, on either stream, sends what waits first, so that where both
  // streams meet (a terminal) they still read in order.
  void Add(const Line& line);
  // Lines of results, written at once.
  void PrintLines(const std::vector<Line>& lines);

  // A JSON text for scripts whose strings each hold a text as Print shows
  // it, escapes included, quoted by JsonString: it holds no control
  // character but its line breaks, and is written as it is, since a second
  // escape would change what its strings say. Ends with a line break.
  void PrintJson(std::string_view json);

  // "pitboard-cli: " and message, a text of the system's encoding (a
  // refusal, a recovery's report, which name files and quote the command
  // line), as one line on standard error.
  void Message(std::string_view message);

  // Lines on standard error without the program's name (the usage hint),
  // written at once.
  void PrintError(const std::vector<Line>& lines);

  // Whether every result printed so far has reached standard output.
  bool ResultsDelivered();

 private:
  static constexpr std::size_t kResultBatch = 64 * 1024;

  // Sends the results that Add keeps waiting.
  void WriteWaiting();

  std::ostream& out_;
  std::ostream& err_;
  std::string waiting_;
};

// For a command that has changed the game: where its results did not reach
// standard output, ends it with kExitInstalledUnreported and "<done>, but
// <results> could not be written to standard output", as the failure that
// RunCli would report otherwise exits 1, which says that nothing changed.
void RequireResultsAfterChange(Terminal& terminal, std::string_view done, std::string_view results);

}  // namespace pitboard::cli
