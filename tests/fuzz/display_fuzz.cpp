// The display conversion over any text: DosToWin keeps the length, leaves
// every byte outside its table alone and converts each byte at most once;
// WinToDos gives back the byte shown as a letter; ChangeStringAccent
// replaces each occurrence once, ends, and leaves a text alone for a code
// that is no byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "scratch_file.h"
#include "tracks/code_page.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// The codes that the conversion table has a row for.
bool IsTableCode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9B) || (byte >= 0xA0 && byte <= 0xA5);
}

// What DosToWin shows for each byte on its own.
const std::array<unsigned char, 256>& ShownBytes() {
  static const std::array<unsigned char, 256> shown = [] {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
      table[byte] =
          static_cast<unsigned char>(DosToWin(std::string(1, static_cast<char>(byte)))[0]);
    return table;
  }();
  return shown;
}

// WinToDos gives the byte that DosToWin shows as the letter, and nothing
// only where no byte is shown as it.
void CheckWinToDos(unsigned char letter) {
  const std::optional<char> byte = WinToDos(static_cast<char>(letter));
  if (byte) {
    Check(ShownBytes()[static_cast<unsigned char>(*byte)] == letter,
          "WinToDos gave a byte that is shown as another letter");
    return;
  }
  for (const unsigned char shown : ShownBytes())
    Check(shown != letter, "WinToDos found no byte for a letter that a byte is shown as");
}

void CheckDosToWin(const std::string& text) {
  const std::string copy = text;
  const std::string shown = DosToWin(text);
  Check(text == copy, "DosToWin changed its argument");
  Check(shown.size() == text.size(), "DosToWin changed the length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto in = static_cast<unsigned char>(text[i]);
    const auto out = static_cast<unsigned char>(shown[i]);
    // Each byte is shown the same whatever stands around it.
    Check(out == ShownBytes()[in], "a byte was shown otherwise in a text");
    CheckWinToDos(in);
    if (!IsTableCode(in)) {
      Check(out == in, "a byte outside the table was converted");
      continue;
    }
    // Every row gives a code page 1252 letter; only row 155 gives a byte
    // (0xA2) that is itself a code of the table, and it is not converted
    // again.
    Check(out >= 0xA2 && (out == 0xA2) == (in == 0x9B), "a byte was converted twice or badly");
  }
}

void CheckChangeStringAccent(const std::string& text, std::int16_t code,
                             const std::string& newChar) {
  std::string changed = text;
  const std::string result = ChangeStringAccent(changed, code, newChar);
  Check(result == changed, "the result is not the text held afterwards");
  if (code < 0 || code > 255) {
    Check(changed == text, "a code that is no byte changed the text");
    return;
  }
  // Each occurrence in the text as given is replaced once, in place.
  std::string expected;
  for (const char c : text)
    if (static_cast<unsigned char>(c) == code)
      expected += newChar;
    else
      expected += c;
  Check(changed == expected, "the occurrences were not each replaced once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::int16_t code = input.Int16();
  const std::string newChar = input.Text();
  const std::string text(input.Rest());
  CheckDosToWin(text);
  CheckChangeStringAccent(text, code, newChar);
  return 0;
}
