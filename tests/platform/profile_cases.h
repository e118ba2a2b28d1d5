/*
 * Holds a table of profile lookups with their expected answers, and runs it against a reader
 * passed in as a function pointer. For each case a fresh file is written, the reader fills a
 * marked buffer, and the count, the text, the closing zero and the bytes past the size are
 * checked. A reader passes only if it keeps to the buffer as well as to the lookup rules.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pitboard::testing {

// One lookup in a profile file and what the Windows profile service gives for
// it. The same cases run against our own reader and against the system's
// service, so that both are held to one set of rules.
struct ProfileCase {
  const char* what;
  // An empty string would be an existing file of no bytes, which is a different case from no file.
  std::optional<std::string> file;  // the file's bytes; nothing: no file at all
  std::string section;
  std::string key;
  std::string expected;
  std::string defaultValue = "";
  // Counts the closing zero, so 255 leaves room for 254 characters.
  std::size_t size = 255;
};

inline std::vector<ProfileCase> ProfileCases() {
  // Longer than the default buffer can hold, so the cases that use it must be cut.
  const std::string longValue(300, 'v');
  // Some rows fix an order of steps. Quotes go before the cut: the quoted long value gives 254
  // letters, not a quote and 253. The first line with the key's name decides, even without "=". In
  // the UTF-8 row the two characters that code page 1252 has become E9 and 80; the next gives one
  // "?", the four-byte one gives two, as it takes two UTF-16 units, and the stray FF gives the
  // fourth. The UTF-16 rows state their lengths because their bytes include zeros.
  return {
      {"CR LF line ends", "[French]\r\nBrazil=Bresil\r\nItaly=Italie\r\n", "French", "Italy",
       "Italie"},
      {"LF line ends", "[French]\nBrazil=Bresil\nItaly=Italie\n", "French", "Brazil", "Bresil"},
      {"last line without line end", "[French]\nBrazil=Bresil", "French", "Brazil", "Bresil"},
      {"section name in any case", "[FRENCH]\nBrazil=Bresil\n", "french", "Brazil", "Bresil"},
      {"key name in any case", "[French]\nBrazil=Bresil\n", "French", "bRAZIL", "Bresil"},
      {"blanks around key and value", "[French]\n \t Brazil \t=\t  Bresil \t \r\n", "French",
       "Brazil", "Bresil"},
      {"blanks around the asked names", "[French]\nBrazil=Bresil\n", " French ", " Brazil\t",
       "Bresil"},
      {"blanks inside a value kept", "[S]\nk = Grand  Prix de  Monaco \n", "S", "k",
       "Grand  Prix de  Monaco"},
      {"indented section header", "  [S]  \nk=v\n", "S", "k", "v"},
      {"double quotes dropped", "[S]\nk = \"  quoted  \"\n", "S", "k", "  quoted  "},
      {"single quotes dropped", "[S]\nk='x'\n", "S", "k", "x"},
      {"unmatched quotes kept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
      {"lone quote kept", "[S]\nk=\"\n", "S", "k", "\""},
      {"inner quotes kept", "[S]\nk=a \"b\" c\n", "S", "k", "a \"b\" c"},
      {"empty quotes give empty text", "[S]\nk=\"\"\n", "S", "k", ""},
      {"empty value is no default", "[S]\nk=\n", "S", "k", "", "none"},
      {"value holding =", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"value starting with ;", "[S]\nk=;x\n", "S", "k", ";x"},
      {"comment line is no entry", "[S]\n;k=comment\nk=value\n", "S", "k", "value"},
      {"line without = is no entry", "[S]\nBrazil\nItaly=Italie\n", "S", "Brazil", "none", "none"},
      {"first of two equal keys", "[S]\nk=first\nk=second\n", "S", "k", "first"},
      {"first of two equal sections", "[S]\nk=first\n[T]\nk=other\n[s]\nk=second\n", "S", "k",
       "first"},
      {"only the first of two equal sections", "[S]\na=1\n[S]\nk=second\n", "S", "k", "none",
       "none"},
      {"key of another section", "[A]\nk=a\n[B]\nj=b\n", "B", "k", "none", "none"},
      {"entries before any section", "k=none\n[S]\nk=v\n", "S", "k", "v"},
      {"missing section gives the default", "[S]\nk=v\n", "T", "k", "none", "none"},
      {"missing key gives the default", "[S]\nk=v\n", "S", "j", "none", "none"},
      {"missing file gives the default", std::nullopt, "S", "k", "none", "none"},
      {"empty default", std::nullopt, "S", "k", ""},
      {"trailing spaces of the default dropped", std::nullopt, "S", "k", "none", "none   "},
      {"bytes 0x80-0xFF pass through", "[All_Languages]\nS\xE3o Paulo=\x80\x9A\xE9\xFF\r\n",
       "All_Languages", "S\xE3o Paulo", "\x80\x9A\xE9\xFF"},
      {"value cut to 254", "[S]\nk=" + longValue + "\n", "S", "k", longValue.substr(0, 254)},
      {"quoted value cut to 254", "[S]\nk=\"" + longValue + "\"\n", "S", "k",
       longValue.substr(0, 254)},
      {"value cut to size - 1", "[S]\nk=abcdef\n", "S", "k", "abc", "", 4},
      {"default cut to size - 1", std::nullopt, "S", "k", "abc", "abcdef", 4},
      {"size 1 leaves room for the zero only", "[S]\nk=abc\n", "S", "k", "", "", 1},
      {"quoted default loses its quotes", std::nullopt, "S", "k", "d", "'d'"},
      {"blanks inside the brackets dropped", "[ \tS ]\nk=v\n", "S", "k", "v"},
      {"CR alone ends a line", "[S]\rk=v\r", "S", "k", "v"},
      {"vertical tab, form feed and ^Z are blanks", "[S]\nk=\x0B\x0Cv\x1A\n", "S", "k", "v"},
      {"no-break space is no blank", "[S]\nk=\xA0v\n", "S", "k", "\xA0v"},
      {"comment line is a key of its own", "[S]\n;k=comment\n", "S", ";k", "comment"},
      {"line without = hides a later entry", "[S]\nk\nk=v\n", "S", "k", "none", "none"},
      {"entries before any section have no section name", "k=root\n[]\nk=v\n", "", "k", "root"},
      {"UTF-8 byte order mark: text in code page 1252",
       "\xEF\xBB\xBF[S]\nk=\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x8F\x81\xFF\n", "S", "k",
       "\xE9\x80????"},
      {"UTF-16LE byte order mark", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE9\0\xAC\x20", 18),
       "S", "k", "\xE9\x80"},
      {"UTF-16BE byte order mark", std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0v", 16), "S", "k",
       "v"},
  };
}

using ProfileFunction = std::size_t (*)(const std::string& section, const std::string& key,
                                        const std::string& defaultValue, char* buffer,
                                        std::size_t size, const std::string& path);

// Runs one case against read: the value with its count, a zero after it, and
// nothing written past the buffer's size.
inline void ExpectProfileCase(const ProfileCase& c, ProfileFunction read) {
  SCOPED_TRACE(c.what);
  TempFolder folder;
  // Without file bytes the path is only composed, so the reader is given a name that does not
  // exist in the new folder.
  const std::string path =
      c.file ? folder.Write("language.dic", *c.file) : folder.Join("language.dic");
  constexpr char kUntouched = '#';
  // The 16 extra characters lie past the size told to the reader, so writing too far changes a
  // mark and not foreign memory.
  std::string buffer(c.size + 16, kUntouched);
  const std::size_t count = read(c.section, c.key, c.defaultValue, buffer.data(), c.size, path);
  // This has to stop the case on a mismatch, because the count is used as an index into the buffer
  // below.
  ASSERT_EQ(count, c.expected.size());
  EXPECT_EQ(buffer.substr(0, count), c.expected);
  // With size 1 the count is 0 and the zero takes the only place.
  EXPECT_EQ(buffer[count], '\0');
  EXPECT_EQ(buffer.substr(c.size), std::string(16, kUntouched));
}

inline void ExpectProfileCases(ProfileFunction read) {
  // A failed ASSERT returns from ExpectProfileCase alone, so the remaining cases still run.
  for (const ProfileCase& c : ProfileCases()) ExpectProfileCase(c, read);
}

}  // namespace pitboard::testing
