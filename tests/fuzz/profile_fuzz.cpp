// The profile reader over any file and any names asked: the value fits the
// buffer and ends at its zero, never holds a line end, does not depend on
// the letter case of the names or on the buffer's size beyond cutting, nor
// on edits that change no entry; and the text of the file decodes and reads
// the same wherever its pieces are cut.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "platform/ascii.h"
#include "platform/profile_string.h"
#include "platform/profile_text.h"
#include "scratch_file.h"

namespace {

using namespace pitboard;
using fuzz::Check;

// ProfileText reads its stream in pieces of this size.
constexpr std::size_t kPieceSize = 64 * 1024;
constexpr std::size_t kLargeBuffer = 80 * 1024;

const fuzz::ScratchFile& Profile() {
  static const fuzz::ScratchFile file("profile.ini");
  return file;
}

std::string Read(const std::string& section, const std::string& key,
                 const std::string& defaultValue, std::size_t size) {
  // A buffer of exactly size bytes, so that a write past it is caught.
  const auto buffer = std::make_unique_for_overwrite<char[]>(size + (size == 0));
  buffer[0] = 'x';
  const std::size_t count =
      platform::ReadProfileString(section, key, defaultValue, buffer.get(), size, Profile().path());
  if (size == 0) {
    Check(count == 0 && buffer[0] == 'x', "a buffer of no size was written");
    return {};
  }
  Check(count < size, "the count does not leave room for the zero");
  Check(buffer[count] == '\0', "the value does not end with a zero");
  Check(std::memchr(buffer.get(), '\0', count) == nullptr, "the value holds a zero");
  return std::string(buffer.get(), count);
}

std::string FlipCase(std::string text) {
  // A small letter becomes a capital, a capital a small letter.
  for (char& c : text) {
    const char upper = fuzz::UpperAscii(c);
    c = upper != c ? upper : platform::LowerAscii(c);
  }
  return text;
}

void CheckValues(const std::string& section, const std::string& key,
                 const std::string& defaultValue, std::size_t size) {
  const std::string found = Read(section, key, "", kLargeBuffer);
  Check(found.find_first_of("\r\n") == std::string::npos, "a value runs over a line end");
  Check(Read(FlipCase(section), FlipCase(key), "", kLargeBuffer) == found,
        "the letter case of the names changed the value");
  const std::string cut = Read(section, key, "", size);
  Check(size == 0 || cut == found.substr(0, size - 1), "a smaller buffer gave another value");
  // A value found wins over any default.
  if (!found.empty())
    Check(Read(section, key, defaultValue, kLargeBuffer) == found, "the default hid a value");
}

std::string Decoded(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  platform::ProfileText text(in);
  std::string out;
  while (text.Read(out)) {
  }
  return out;
}

enum class Mark { kNone, kUtf8, kUtf16Le, kUtf16Be };

Mark MarkOf(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Mark::kUtf8;
  if (bytes.substr(0, 2) == "\xFF\xFE") return Mark::kUtf16Le;
  if (bytes.substr(0, 2) == "\xFE\xFF") return Mark::kUtf16Be;
  return Mark::kNone;
}

std::size_t MarkSize(Mark mark) { return mark == Mark::kUtf8 ? 3 : mark == Mark::kNone ? 0 : 2; }

bool IsUtf16(Mark mark) { return mark == Mark::kUtf16Le || mark == Mark::kUtf16Be; }

// The number of characters of a run behind the mark that puts the end of
// the first piece shift bytes into the rest of the file.
std::size_t RunLength(Mark mark, std::uint8_t shift) {
  const std::size_t bytes = kPieceSize - MarkSize(mark) - shift;
  return IsUtf16(mark) ? bytes / 2 : bytes;
}

// bytes with the ASCII text run put right after the mark, in the file's
// encoding.
std::string Behind(std::string_view bytes, const std::string& run) {
  const Mark mark = MarkOf(bytes);
  std::string out(bytes.substr(0, MarkSize(mark)));
  if (IsUtf16(mark)) {
    for (const char c : run) {
      out += mark == Mark::kUtf16Le ? c : '\0';
      out += mark == Mark::kUtf16Le ? '\0' : c;
    }
  } else {
    out += run;
  }
  out += bytes.substr(MarkSize(mark));
  return out;
}

void CheckText(std::string_view bytes, std::uint8_t shift) {
  const std::string text = Decoded(bytes);
  const Mark mark = MarkOf(bytes);
  if (IsUtf16(mark)) {
    Check(text.size() == (bytes.size() - 2) / 2, "not one character per UTF-16 unit");
  } else if (mark == Mark::kUtf8) {
    Check(text.size() <= bytes.size() - 3, "UTF-8 text grew");
  } else {
    Check(text == bytes, "a text without a byte order mark was changed");
  }
  // Bytes without a mark pass unchanged whatever the pieces.
  if (shift == 0 || mark == Mark::kNone) return;
  // The same text behind a run of "A" decodes to the run and the same
  // characters, wherever the end of the first piece falls.
  const std::string run(RunLength(mark, shift), 'A');
  Check(Decoded(Behind(bytes, run)) == run + text,
        "the text decodes otherwise across the end of a piece");
}

// A comment line before the file changes no value, wherever it puts the end
// of the first piece and so a line that runs across two pieces.
void CheckValuesAcrossPieces(std::string_view bytes, const std::string& section,
                             const std::string& key, std::uint8_t shift) {
  if (shift == 0) return;
  const std::string found = Read(section, key, "", kLargeBuffer);
  const std::size_t length = RunLength(MarkOf(bytes), shift);
  Profile().Write(Behind(bytes, ";" + std::string(length - 2, 'A') + "\n"));
  Check(Read(section, key, "", kLargeBuffer) == found,
        "a value reads otherwise across the end of a piece");
}

// Edits that change no value: line ends written as CR LF, and a section of
// another name added at the end. Both are made in bytes, so they apply to
// files without a mark and to UTF-8.
void CheckValuesUnderEdits(std::string_view bytes, const std::string& section,
                           const std::string& key) {
  if (IsUtf16(MarkOf(bytes))) return;
  const std::string found = Read(section, key, "", kLargeBuffer);

  std::string crlf;
  for (const char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Profile().Write(crlf);
  Check(Read(section, key, "", kLargeBuffer) == found, "CR LF line ends changed a value");

  // The other name cannot equal the one asked, and the section added stays
  // two lines.
  if (section.find_first_of(std::string("\r\n]\0", 4)) != std::string::npos ||
      key.find_first_of("\r\n") != std::string::npos)
    return;
  std::string added(bytes);
  added += "\n[~" + section + "~]\n" + key + "=other\n";
  Profile().Write(added);
  Check(Read(section, key, "", kLargeBuffer) == found,
        "a section added at the end changed a value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::size_t bufferSize = input.Byte();
  // A shift of 1 to 63 also reads the file across the end of a piece.
  const std::uint8_t shift = input.Byte();
  const std::uint8_t pieceShift = shift < 64 ? shift : 0;
  const std::string section = input.Text();
  const std::string key = input.Text();
  const std::string defaultValue = input.Text();
  const std::string_view file = input.Rest();

  Profile().Write(file);
  CheckValues(section, key, defaultValue, bufferSize);
  CheckText(file, pieceShift);
  CheckValuesUnderEdits(file, section, key);
  CheckValuesAcrossPieces(file, section, key, pieceShift);
  return 0;
}
