#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// The texts of circuit files and of the dictionary are code page 1252
// bytes (after DosToWin where they are shown); the tool and the window show
// them in Unicode, and take the player's Unicode text back into the game's
// bytes.

// A code page 1252 text in UTF-8, each byte as Windows converts it; the
// five undefined bytes become the control characters of the same number.
std::string Cp1252ToUtf8(std::string_view text);
// Cp1252ToUtf8(text) appended to out.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);

// A UTF-8 text from outside (a circuit file, a file name) made safe to
// show: it can neither steer a terminal nor break a line or a list row.
// - A control character below 0x20 or 0x7F, and a byte that is no part of
//   a UTF-8 character, is written "\x" and its two hex digits: "\x1b".
// - A C1 control character (U+0080 to U+009F), and the line and paragraph
//   separators U+2028 and U+2029, is written "\u" and four: "\u009b".
// - A backslash that would read as such an escape ("\x" and two hex
//   digits, "\u" and four) is written "\x5c"; every other backslash stays,
//   so that Windows paths read as they are and yet each escape in the
//   result stands for one byte ("\x") or one character ("\u") alone.
// Everything else is copied unchanged.
std::string EscapeControlCharacters(std::string_view utf8);
// EscapeControlCharacters(utf8) appended to out: many lines escaped into
// one buffer.
void AppendEscapedControlCharacters(std::string& out, std::string_view utf8);

// A code page 1252 text as the tool and the window show it: in UTF-8 with
// its control characters escaped.
std::string ShownText(std::string_view cp1252);
// ShownText(cp1252) appended to out.
void AppendShownText(std::string& out, std::string_view cp1252);

// The most bytes that ShownText gives for one byte of its text ("\u0081").
inline constexpr std::size_t kShownBytesPerByte = 6;
// ShownText(cp1252) written from out on, where room for kShownBytesPerByte
// bytes for each of its bytes must be; returns its end. For writing many
// texts into one buffer at once.
char* WriteShownText(char* out, std::string_view cp1252);

// A text of the system's encoding (a file or folder name, a path, the
// command line, a message that names files) as the tool and the window
// show it: in UTF-8 with its control characters escaped, so that a line
// break in a name never makes two rows or two lines.
std::string ShownSystemText(std::string_view text);

// Why a text cannot become a game text: the character that stands in the
// way, as the text held it.
struct UnconvertibleCharacter {
  std::string text;                   // its UTF-8 bytes, or the stray byte
  std::optional<char32_t> character;  // nothing for a byte that is no UTF-8
};

// A UTF-8 text in the game's code page, the bytes that DosToWin shows as
// it: code page 437 for the accented letters of the DosToWin table, code
// page 1252 for every other character. Gives the first character that no
// byte shows (one missing from code page 1252, or one whose code page 1252
// byte DosToWin shows as another letter, as the euro sign) when there is one.
struct GameText {
  std::string text;
  std::optional<UnconvertibleCharacter> unconvertible;
};
GameText GameTextFromUtf8(std::string_view utf8);

}  // namespace pitboard
