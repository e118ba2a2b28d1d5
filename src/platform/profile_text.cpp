#include "platform/profile_text.h"

#include <string_view>

#include "platform/code_page_1252.h"
#include "platform/utf8.h"

namespace pitboard::platform {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

char Windows1252Byte(char32_t character) { return CodePage1252Byte(character).value_or('?'); }

ProfileText::ProfileText(std::istream& in) : in_(in), chunk_(new char[kChunkSize]) {}

bool ProfileText::Read(std::string& out) {
  if (ended_) return false;
  in_.read(chunk_.get(), static_cast<std::streamsize>(kChunkSize));
  const auto got = static_cast<std::size_t>(in_.gcount());
  const bool atEnd = got < kChunkSize;
  std::string_view piece(chunk_.get(), got);
  if (!started_) {
    started_ = true;
    if (piece.substr(0, 3) == "\xEF\xBB\xBF") {
      encoding_ = Encoding::kUtf8;
      piece.remove_prefix(3);
    } else if (piece.substr(0, 2) == "\xFF\xFE") {
      encoding_ = Encoding::kUtf16Le;
      piece.remove_prefix(2);
    } else if (piece.substr(0, 2) == "\xFE\xFF") {
      encoding_ = Encoding::kUtf16Be;
      piece.remove_prefix(2);
    }
  }
  const std::size_t before = out.size();
  if (encoding_ == Encoding::kBytes) {
    out.append(piece);
  } else {
    bytes_.append(piece);
    if (encoding_ == Encoding::kUtf8) {
      DecodeUtf8(out, atEnd);
    } else {
      DecodeUtf16(out, atEnd);
    }
  }
  ended_ = atEnd;
  return out.size() > before || !atEnd;
}

void ProfileText::DecodeUtf8(std::string& out, bool atEnd) {
  std::size_t i = 0;
  while (i < bytes_.size()) {
    const Utf8Sequence sequence = ScanUtf8(std::string_view(bytes_).substr(i));
    if (sequence.cut && !atEnd) break;  // finished with the next piece
    if (!sequence.character) {
      out += '?';  // the broken start of a sequence stands for one character
    } else if (sequence.length == 4) {
      // A character beyond U+FFFF takes two UTF-16 units on Windows, and
      // each becomes a "?" of its own.
      out += "??";
    } else {
      out += Windows1252Byte(*sequence.character);
    }
    i += sequence.length;
  }
  bytes_.erase(0, i);
}

void ProfileText::DecodeUtf16(std::string& out, bool atEnd) {
  const bool little = encoding_ == Encoding::kUtf16Le;
  const auto unitAt = [this, little](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes_[i]);
    const auto second = static_cast<unsigned char>(bytes_[i + 1]);
    return static_cast<char32_t>(little ? first | (second << 8) : (first << 8) | second);
  };
  std::size_t i = 0;
  // Each unit of a character beyond U+FFFF, a surrogate, becomes a "?" of
  // its own, as no such character is in code page 1252.
  for (; i + 2 <= bytes_.size(); i += 2) out += Windows1252Byte(unitAt(i));
  // A last odd byte is no character.
  if (atEnd) i = bytes_.size();
  bytes_.erase(0, i);
}

}  // namespace pitboard::platform
