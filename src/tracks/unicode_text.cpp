#include "tracks/unicode_text.h"

#include <cstdint>
#include <cstring>

#include "platform/code_page_1252.h"
#include "platform/system_text.h"
#include "platform/utf8.h"
#include "tracks/code_page.h"

namespace pitboard {
namespace {

using platform::AppendUtf8;
using platform::DecodeUtf8;

// "\x" or "\u" and the code in lower-case hex digits, written from out
// on; returns its end.
char* WriteEscape(char* out, char kind, unsigned code, int digits) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  *out++ = '\\';
  *out++ = kind;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    *out++ = kHexDigits[(code >> shift) & 0xF];
  return out;
}

void AppendEscape(std::string& out, char kind, unsigned code, int digits) {
  char escape[8];
  out.append(escape, static_cast<std::size_t>(WriteEscape(escape, kind, code, digits) - escape));
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

bool IsWideEscaped(char32_t c) { return (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029; }

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsHexDigits(std::string_view text, std::size_t count) {
  if (text.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!IsHexDigit(text[i])) return false;
  return true;
}

// Whether text, just after a backslash, would make it read as an escape.
bool ReadsAsEscape(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == 'x') return IsHexDigits(text.substr(1), 2);
  if (text.front() == 'u') return IsHexDigits(text.substr(1), 4);
  return false;
}

// Printable ASCII but the backslash: a byte shown as it is.
bool IsPlain(char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; }

constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x80 * kEachByte;

// Whether a byte of word is zero; exact, though not which one.
constexpr std::uint64_t HasZeroByte(std::uint64_t word) {
  return (word - kEachByte) & ~word & kHighBits;
}

// Whether one of the eight bytes of word is not plain: 0x80 or above, below
// 0x20, 0x7F or the backslash.
constexpr bool HoldsNotPlain(std::uint64_t word) {
  const std::uint64_t below20 = (word - 0x20 * kEachByte) & ~word & kHighBits;
  return ((word & kHighBits) | below20 | HasZeroByte(word ^ (0x7F * kEachByte)) |
          HasZeroByte(word ^ (static_cast<std::uint64_t>('\\') * kEachByte))) != 0;
}

// Where the run of plain bytes of text from at ends, eight bytes at a time
// while it lasts: nearly every byte of a circuit's texts is plain.
std::size_t PlainRunEnd(std::string_view text, std::size_t at) {
  for (std::uint64_t word; at + 8 <= text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    if (HoldsNotPlain(word)) break;
  }
  while (at < text.size() && IsPlain(text[at])) ++at;
  return at;
}

// Where the run of ASCII bytes (below 0x80) at the start of text ends,
// eight bytes at a time while it lasts.
std::size_t AsciiRunEnd(std::string_view text) {
  std::size_t at = 0;
  for (std::uint64_t word; at + 8 <= text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    if ((word & kHighBits) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendCp1252AsUtf8(out, text);
  return out;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // Code page 1252 is ASCII below 0x80: a run of it is copied at once.
    if (const std::size_t end = AsciiRunEnd(text); end > 0) {
      out.append(text.substr(0, end));
      text.remove_prefix(end);
      continue;
    }
    AppendUtf8(out, platform::CodePage1252Character(static_cast<unsigned char>(text.front())));
    text.remove_prefix(1);
  }
}

std::string EscapeControlCharacters(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendEscapedControlCharacters(out, utf8);
  return out;
}

void AppendEscapedControlCharacters(std::string& out, std::string_view utf8) {
  while (!utf8.empty()) {
    // Printable ASCII stays as it is, a run of it at once: every name of a
    // folder of thousands of circuits passes here.
    if (const std::size_t end = PlainRunEnd(utf8, 0); end > 0) {
      out.append(utf8.substr(0, end));
      utf8.remove_prefix(end);
      continue;
    }
    const auto decoded = DecodeUtf8(utf8);
    if (!decoded) {
      AppendEscape(out, 'x', static_cast<unsigned char>(utf8.front()), 2);
      utf8.remove_prefix(1);
      continue;
    }
    const char32_t c = decoded->character;
    if (IsControl(c)) {
      AppendEscape(out, 'x', c, 2);
    } else if (IsWideEscaped(c)) {
      AppendEscape(out, 'u', c, 4);
    } else if (c == '\\' && ReadsAsEscape(utf8.substr(1))) {
      AppendEscape(out, 'x', c, 2);
    } else {
      out.append(utf8.substr(0, decoded->length));
    }
    utf8.remove_prefix(decoded->length);
  }
}

std::string ShownText(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  AppendShownText(out, cp1252);
  return out;
}

void AppendShownText(std::string& out, std::string_view cp1252) {
  const std::size_t start = out.size();
  out.resize(start + kShownBytesPerByte * cp1252.size());
  char* const end = WriteShownText(out.data() + start, cp1252);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

char* WriteShownText(char* out, std::string_view cp1252) {
  // EscapeControlCharacters(Cp1252ToUtf8(cp1252)) in one pass: every byte
  // is one character of code page 1252, and what follows a backslash is
  // read the same in both forms, as the letters and digits of an escape
  // are ASCII. Every circuit shown goes through here, most of its texts
  // plain from end to end.
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    // Printable ASCII stays as it is, a run of it at once.
    if (const std::size_t end = PlainRunEnd(cp1252, i); end > i) {
      std::memcpy(out, cp1252.data() + i, end - i);
      out += end - i;
      i = end - 1;
      continue;
    }
    const char32_t c = platform::CodePage1252Character(static_cast<unsigned char>(cp1252[i]));
    if (IsControl(c)) {
      out = WriteEscape(out, 'x', c, 2);
    } else if (IsWideEscaped(c)) {
      out = WriteEscape(out, 'u', c, 4);
    } else if (c == '\\' && ReadsAsEscape(cp1252.substr(i + 1))) {
      out = WriteEscape(out, 'x', c, 2);
    } else {
      out = platform::WriteUtf8(out, c);
    }
  }
  return out;
}

std::string ShownSystemText(std::string_view text) {
  return EscapeControlCharacters(platform::SystemTextToUtf8(text));
}

GameText GameTextFromUtf8(std::string_view utf8) {
  GameText result;
  while (!utf8.empty()) {
    const auto decoded = DecodeUtf8(utf8);
    if (!decoded) {
      result.unconvertible = UnconvertibleCharacter{std::string(1, utf8.front()), std::nullopt};
      return result;
    }
    const auto letter = platform::CodePage1252Byte(decoded->character);
    const auto byte = letter ? WinToDos(*letter) : std::nullopt;
    if (!byte) {
      result.unconvertible =
          UnconvertibleCharacter{std::string(utf8.substr(0, decoded->length)), decoded->character};
      return result;
    }
    result.text += *byte;
    utf8.remove_prefix(decoded->length);
  }
  return result;
}

}  // namespace pitboard
