#include "tracks/info_fields.h"

#include "platform/ascii.h"

namespace pitboard {
namespace {

constexpr std::string_view kMarker = "#GP2INFO";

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
    if (count == fields.size()) fields.emplace_back();
    fields[count].key.assign(text.substr(keyStart, keyEnd - keyStart));
    fields[count].value.assign(text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
    ++count;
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
  fields.resize(count);
}

const std::string* InfoValue(const std::vector<InfoField>& fields, std::string_view key) {
  for (const InfoField& field : fields)
    if (platform::EqualIgnoringAsciiCase(field.key, key)) return &field.value;
  return nullptr;
}

}  // namespace pitboard
