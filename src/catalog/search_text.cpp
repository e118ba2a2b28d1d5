#include "catalog/search_text.h"

#include <cstring>

#include "platform/code_page_1252.h"
#include "platform/utf8.h"

namespace pitboard {
namespace {

// The folded forms of the letters of Latin-1 from U+00C0 on: "" keeps the
// character as it is.
constexpr const char* kLatin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",
};

// The letters of code page 1252 outside Latin-1, and a few of the Latin
// letters that players' file names bring.
struct Folding {
  char32_t character;
  const char* folded;
};
constexpr Folding kOtherLetters[] = {
    {U'\u0152', "oe"}, {U'\u0153', "oe"}, {U'\u0160', "s"}, {U'\u0161', "s"}, {U'\u0178', "y"},
    {U'\u017D', "z"},  {U'\u017E', "z"},  {U'\u0192', "f"}, {U'\u0141', "l"}, {U'\u0142', "l"},
    {U'\u0106', "c"},  {U'\u0107', "c"},  {U'\u010C', "c"}, {U'\u010D', "c"}, {U'\u0158', "r"},
    {U'\u0159', "r"},  {U'\u011A', "e"},  {U'\u011B', "e"}, {U'\u0118', "e"}, {U'\u0119', "e"},
    {U'\u0104', "a"},  {U'\u0105', "a"},  {U'\u0150', "o"}, {U'\u0151', "o"}, {U'\u0170', "u"},
    {U'\u0171', "u"},  {U'\u015A', "s"},  {U'\u015B', "s"}, {U'\u015E', "s"}, {U'\u015F', "s"},
    {U'\u0179', "z"},  {U'\u017A', "z"},  {U'\u017B', "z"}, {U'\u017C', "z"}, {U'\u0143', "n"},
    {U'\u0144', "n"},  {U'\u0147', "n"},  {U'\u0148', "n"}, {U'\u0164', "t"}, {U'\u0165', "t"},
    {U'\u011E', "g"},  {U'\u011F', "g"},  {U'\u0130', "i"}, {U'\u0131', "i"}, {U'\u016E', "u"},
    {U'\u016F', "u"},
};

void AppendFolded(char32_t c, std::string& out) {
  if (c < 0x80) {
    if (c == '\t') {
      out += ' ';
    } else if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return;
  }
  if (c < 0xA0) return;  // the C1 control characters
  if (c == 0xA0) {       // the no-break space
    out += ' ';
    return;
  }
  if (c >= 0x300 && c < 0x370) return;  // combining accents
  if (c >= 0xC0 && c <= 0xFF && *kLatin1Letters[c - 0xC0] != '\0') {
    out += kLatin1Letters[c - 0xC0];
    return;
  }
  for (const Folding& folding : kOtherLetters) {
    if (folding.character == c) {
      out += folding.folded;
      return;
    }
  }
  platform::AppendUtf8(out, c);
}

// The folded form of each byte of code page 1252, worked out once: a search
// key is made of every circuit's texts.
struct FoldedByte {
  char bytes[4];
  unsigned char size;
};
struct FoldedBytes {
  FoldedByte of[256];
};

FoldedBytes MakeFoldedBytes() {
  FoldedBytes table{};
  for (int byte = 0; byte < 256; ++byte) {
    std::string folded;
    const auto value = static_cast<unsigned char>(byte);
    AppendFolded(value < 0x80 ? value : platform::CodePage1252Character(value), folded);
    FoldedByte& entry = table.of[byte];
    entry.size = static_cast<unsigned char>(folded.copy(entry.bytes, sizeof entry.bytes));
  }
  return table;
}

const FoldedBytes& Cp1252Folding() {
  static const FoldedBytes table = MakeFoldedBytes();
  return table;
}

}  // namespace

void AppendFoldedCp1252(std::string_view cp1252, std::string& out) {
  const FoldedBytes& table = Cp1252Folding();
  // A field's few words fold on the stack and are appended at once, with
  // no room in out to clear and cut back.
  constexpr std::size_t kShort = 64;
  if (cp1252.size() <= kShort) {
    char folded[kShort * sizeof(FoldedByte::bytes)];
    std::size_t size = 0;
    for (const char byte : cp1252) {
      const FoldedByte& letter = table.of[static_cast<unsigned char>(byte)];
      std::memcpy(folded + size, letter.bytes, sizeof letter.bytes);
      size += letter.size;
    }
    out.append(folded, size);
    return;
  }
  // Room for the longest folding of every byte, given back at the end.
  std::size_t at = out.size();
  out.resize(at + sizeof(FoldedByte::bytes) * cp1252.size());
  char* const room = out.data();
  for (const char byte : cp1252) {
    const FoldedByte& folded = table.of[static_cast<unsigned char>(byte)];
    std::memcpy(room + at, folded.bytes, sizeof folded.bytes);
    at += folded.size;
  }
  out.resize(at);
}

void AppendFoldedUtf8(std::string_view utf8, std::string& out) {
  while (!utf8.empty()) {
    // Plain ASCII (most of a file name, if not all) folds as in code page
    // 1252, a whole run at a time.
    std::size_t run = 0;
    while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) < 0x80) ++run;
    if (run != 0) {
      AppendFoldedCp1252(utf8.substr(0, run), out);
      utf8.remove_prefix(run);
      continue;
    }
    const platform::Utf8Sequence sequence = platform::ScanUtf8(utf8);
    if (sequence.character) AppendFolded(*sequence.character, out);
    utf8.remove_prefix(sequence.length);
  }
}

SearchQuery::SearchQuery(std::string_view utf8) {
  std::string folded;
  AppendFoldedUtf8(utf8, folded);
  std::size_t pos = 0;
  while (pos < folded.size()) {
    const std::size_t start = folded.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(folded.find(' ', start), folded.size());
    words_.push_back(folded.substr(start, end - start));
    pos = end;
  }
}

bool SearchQuery::Matches(std::string_view searchKey) const {
  for (const std::string& word : words_)
    if (searchKey.find(word) == std::string_view::npos) return false;
  return true;
}

}  // namespace pitboard
