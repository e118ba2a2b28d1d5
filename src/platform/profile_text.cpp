#include "platform/profile_text.h"

#include <string_view>

#include "platform/code_page_1252.h"

namespace pitboard::platform {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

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
  const auto byteAt = [this](std::size_t i) { return static_cast<unsigned char>(bytes_[i]); };
  std::size_t i = 0;
  while (i < bytes_.size()) {
    const unsigned char lead = byteAt(i);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The length of the sequence and the range of its second byte, which
    // rules out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    // Counts the bytes that continue the sequence correctly.
    std::size_t valid = 1;
    while (valid < length && i + valid < bytes_.size()) {
      const unsigned char next = byteAt(i + valid);
      const bool fits = valid == 1 ? next >= low && next <= high : IsContinuation(next);
      if (!fits) break;
      ++valid;
    }
    if (valid < length && i + valid == bytes_.size() && !atEnd) break;  // finished next time
    if (valid < length) {
      out += '?';  // the broken start of a sequence stands for one character
      i += valid;
      continue;
    }
    char32_t character = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) character = (character << 6) | (byteAt(i + k) & 0x3F);
    // A character beyond U+FFFF takes two UTF-16 units on Windows, and each
    // becomes a "?" of its own.
    out += length == 4 ? std::string("??") : std::string(1, Windows1252Byte(character));
    i += length;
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
