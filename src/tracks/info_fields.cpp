/*
 * Turns the marker and the bar-separated pairs at the start of a file into key and value strings,
 * or fetches the lap length alone without building any. Both ways cut the input to kInfoTextLimit,
 * ask for the marker and then step from bar to bar. That walk is written twice, with find and with
 * memchr, so a change to the rules for pairs has to go into both.
 */
#include "tracks/info_fields.h"

#include <cstring>

#include "platform/ascii.h"

namespace pitboard {
namespace {

constexpr std::string_view kMarker = "#GP2INFO";
constexpr std::string_view kLengthKey = "LengthMeters";

// Trims spaces only; a tab, a sign, a decimal point or a unit such as "m" leaves a character that
// is no digit and so gives nothing.
std::optional<std::uint32_t> WholeMetres(std::string_view value) {
  std::size_t start = 0, end = value.size();
  while (start < end && value[start] == ' ') ++start;
  while (end > start && value[end - 1] == ' ') --end;
  if (start == end) return std::nullopt;
  std::uint32_t metres = 0;
  for (std::size_t i = start; i < end; ++i) {
    const char c = value[i];
    if (c < '0' || c > '9') return std::nullopt;
    metres = metres * 10 + static_cast<std::uint32_t>(c - '0');
    // Tested after each digit, so metres is at most 100000 before the next multiplication and
    // 1000009 after it. A long run of digits therefore cannot wrap round to a believable length.
    if (metres > kLongestLapMetres) return std::nullopt;
  }
  // Catches "0" and "000"; leading zeros before another digit do no harm, so "05057" gives 5057.
  if (metres == 0) return std::nullopt;
  return metres;
}

// The pairs of text after its marker into fields from the first on,
// their room kept; returns how many.
std::size_t ReadPairs(std::string_view text, std::vector<InfoField>& fields) {
  // Each pair starts at a "|"; "|#" where a key would start ends the text.
  std::size_t count = 0;
  std::size_t at = kMarker.size();
  while (at < text.size() && text[at] == '|') {
    const std::size_t keyStart = at + 1;
    if (keyStart >= text.size() || text[keyStart] == '#') break;
    const std::size_t keyEnd = text.find('|', keyStart);
    if (keyEnd == std::string_view::npos) break;
    const std::size_t valueEnd = text.find('|', keyEnd + 1);
    if (valueEnd == std::string_view::npos) break;
    // Grows the vector only when the pairs of earlier files are used up; assigning into an
    // existing pair reuses the memory of its strings.
    if (count == fields.size()) fields.emplace_back();
    fields[count].key.assign(text.substr(keyStart, keyEnd - keyStart));
    fields[count].value.assign(text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
    ++count;
    // Stays on the closing bar, because it also opens the next pair: in "|A|1|B|2|#" the bar after
    // 1 is where B's pair starts.
    at = valueEnd;
  }
  return count;
}

}  // namespace

std::vector<InfoField> ReadInfoFields(std::string_view file) {
  std::vector<InfoField> fields;
  ReadInfoFields(file, fields);
  return fields;
}

void ReadInfoFields(std::string_view file, std::vector<InfoField>& fields) {
  std::size_t count = 0;
  const std::string_view text = file.substr(0, kInfoTextLimit);
  if (text.size() >= kMarker.size() &&
      platform::EqualIgnoringAsciiCase(text.substr(0, kMarker.size()), kMarker))
    count = ReadPairs(text, fields);
  // Drops the pairs left over from a longer earlier text, and all of them when the marker is
  // missing.
  fields.resize(count);
}

// The first match wins when a key is repeated. The pointer leads into fields, so it holds only
// until that vector is changed or destroyed.
const std::string* InfoValue(const std::vector<InfoField>& fields, std::string_view key) {
  for (const InfoField& field : fields)
    if (platform::EqualIgnoringAsciiCase(field.key, key)) return &field.value;
  return nullptr;
}

std::optional<std::uint32_t> InfoLengthMetres(std::string_view file) {
  const std::string_view text = file.substr(0, kInfoTextLimit);
  if (text.size() < kMarker.size() ||
      !platform::EqualIgnoringAsciiCase(text.substr(0, kMarker.size()), kMarker))
    return std::nullopt;
  // The pairs as ReadInfoFields takes them, without keeping them: a walk
  // asks this of every header, so each bar is looked for once.
  const char* at = text.data() + kMarker.size();
  const char* const end = text.data() + text.size();
  while (at < end && *at == '|') {
    const char* const key = at + 1;
    if (key >= end || *key == '#') break;
    const void* const keyEnd = std::memchr(key, '|', static_cast<std::size_t>(end - key));
    if (keyEnd == nullptr) break;
    const char* const value = static_cast<const char*>(keyEnd) + 1;
    // value may equal end when the key's bar is the last byte; the search then covers zero bytes
    // and the pair counts as cut short.
    const void* const valueEnd = std::memchr(value, '|', static_cast<std::size_t>(end - value));
    if (valueEnd == nullptr) break;
    const auto keySize = static_cast<std::size_t>(value - 1 - key);
    // The first pair with this key decides: if its value is no valid length the answer is nothing,
    // even where a later pair would give one.
    if (keySize == kLengthKey.size() &&
        platform::EqualIgnoringAsciiCase(std::string_view(key, keySize), kLengthKey))
      return WholeMetres(std::string_view(
          value, static_cast<std::size_t>(static_cast<const char*>(valueEnd) - value)));
    at = static_cast<const char*>(valueEnd);
  }
  return std::nullopt;
}

}  // namespace pitboard
