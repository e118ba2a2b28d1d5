#include "tracks/code_page.h"

#include <utility>

namespace pitboard {
namespace {

// Code page 437 letter -> the same letter in code page 1252. Rows 160 to 165
// come first: row 155 produces 0xA2, which is the code of row 162, and each
// byte must be converted once only.
constexpr std::pair<unsigned char, unsigned char> kConversion[] = {
    {160, 0xE1}, {161, 0xED}, {162, 0xF3}, {163, 0xFA}, {164, 0xF1}, {165, 0xD1}, {128, 0xC7},
    {129, 0xFC}, {130, 0xE9}, {131, 0xE2}, {132, 0xE4}, {133, 0xE0}, {134, 0xE5}, {135, 0xE7},
    {136, 0xEA}, {137, 0xEB}, {138, 0xE8}, {139, 0xEF}, {140, 0xEE}, {141, 0xEC}, {142, 0xC4},
    {143, 0xC5}, {144, 0xC9}, {145, 0xE6}, {146, 0xC6}, {147, 0xF4}, {148, 0xF6}, {149, 0xF2},
    {150, 0xFB}, {151, 0xF9}, {152, 0xFF}, {153, 0xD6}, {154, 0xDC}, {155, 0xA2},
};

}  // namespace

std::string ChangeStringAccent(std::string& MyString, std::int16_t CharacterCode,
                               const std::string& NewChar) {
  // A code outside 0 to 255 names no character of a single-byte text; cutting
  // it to a byte would replace some other character.
  if (CharacterCode < 0 || CharacterCode > 255) return MyString;
  const char searched = static_cast<char>(static_cast<unsigned char>(CharacterCode));
  std::size_t pos = MyString.find(searched);
  while (pos != std::string::npos) {
    MyString.replace(pos, 1, NewChar);
    pos = MyString.find(searched, pos + NewChar.size());
  }
  return MyString;
}

std::optional<char> WinToDos(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  // The outputs first: 0xA2 is both the output of row 155 and the code of
  // row 162, and as an output it is the letter asked for.
  for (const auto& [code, output] : kConversion)
    if (output == byte) return static_cast<char>(code);
  for (const auto& [code, output] : kConversion)
    if (code == byte) return std::nullopt;
  return letter;
}

namespace {

// The conversion as one table of the 256 bytes. Applying the rows one after
// the other in their order converts each byte once, from what it was at
// first (no row's output is the code of a later row), so one pass over the
// text through this table gives the same text.
struct ByteTable {
  unsigned char to[256];
};

constexpr ByteTable MakeTable() {
  ByteTable table{};
  for (int byte = 0; byte < 256; ++byte) table.to[byte] = static_cast<unsigned char>(byte);
  bool converted[256] = {};
  for (const auto& [code, output] : kConversion) {
    if (converted[code]) continue;
    table.to[code] = output;
    converted[code] = true;
  }
  return table;
}

constexpr ByteTable kTable = MakeTable();

}  // namespace

std::string DosToWin(const std::string& text) {
  std::string converted = text;
  for (char& c : converted) c = static_cast<char>(kTable.to[static_cast<unsigned char>(c)]);
  return converted;
}

bool DosToWinKeeps(std::string_view text) {
  // Every byte it converts is 0x80 or above; a test of all of them at once.
  unsigned char all = 0;
  for (const char c : text) all |= static_cast<unsigned char>(c);
  if (all < 0x80) return true;
  for (const char c : text)
    if (kTable.to[static_cast<unsigned char>(c)] != static_cast<unsigned char>(c)) return false;
  return true;
}

}  // namespace pitboard
