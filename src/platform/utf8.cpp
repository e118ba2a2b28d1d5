/*
 * Decodes and encodes single UTF-8 characters, keeping no state between calls. ScanUtf8 does all
 * the checking and reports how far a broken sequence went; DecodeUtf8 guards it against empty
 * text, which it must not get, and passes on only whole characters. In the other direction
 * AppendUtf8 lets WriteUtf8 fill a small buffer and appends what was written.
 */
#include "platform/utf8.h"

namespace pitboard::platform {

Utf8Sequence ScanUtf8(std::string_view text) {
  const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return {lead, 1, false};
  // The length of the sequence and the range of its second byte, which
  // rules out overlong forms, surrogates and values past U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms of
  // ASCII, so none of them is accepted as a lead.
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
  } else {
    return {std::nullopt, 1, false};
  }
  // Counts the bytes that continue the sequence correctly.
  std::size_t valid = 1;
  while (valid < length && valid < text.size()) {
    const unsigned char next = byteAt(valid);
    const bool fits = valid == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    if (!fits) break;
    ++valid;
  }
  // The loop leaves valid at text.size() only when the bytes ran out: E2 82 at the end gives
  // length 2 and cut, while E2 41 gives length 1 and not cut, so that 41 is read next as a
  // character.
  if (valid < length) return {std::nullopt, valid, valid == text.size()};
  // The mask drops the lead's length bits: for E2 82 AC it is 0x0F, leaving 2, which grows to 0x82
  // and then 0x20AC.
  char32_t character = lead & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) character = (character << 6) | (byteAt(k) & 0x3F);
  return {character, length, false};
}

std::optional<Utf8Character> DecodeUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const Utf8Sequence sequence = ScanUtf8(text);
  if (!sequence.character) return std::nullopt;
  return Utf8Character{*sequence.character, sequence.length};
}

void AppendUtf8(std::string& out, char32_t character) {
  char bytes[4];
  out.append(bytes, static_cast<std::size_t>(WriteUtf8(bytes, character) - bytes));
}

char* WriteUtf8(char* out, char32_t character) {
  if (character < 0x80) {
    *out++ = static_cast<char>(character);
  } else if (character < 0x800) {
    *out++ = static_cast<char>(0xC0 | (character >> 6));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (character >> 12));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (character >> 18));
    *out++ = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (character & 0x3F));
  }
  return out;
}

}  // namespace pitboard::platform
