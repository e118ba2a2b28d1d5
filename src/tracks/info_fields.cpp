#include "tracks/info_fields.h"

#include "platform/ascii.h"

namespace pitboard {
namespace {

constexpr std::string_view kMarker = "#GP2INFO";

}  // namespace

std::vector<InfoField> ReadInfoFields(std::string_view file) {
  std::vector<InfoField> fields;
  const std::string_view text = file.substr(0, kInfoTextLimit);
  if (text.size() < kMarker.size() ||
      !platform::EqualIgnoringAsciiCase(text.substr(0, kMarker.size()), kMarker))
    return fields;
  // Each pair starts at a "|"; "|#" where a key would start ends the text.
  std::size_t at = kMarker.size();
  while (at < text.size() && text[at] == '|') {
    const std::size_t keyStart = at + 1;
    if (keyStart >= text.size() || text[keyStart] == '#') break;
    const std::size_t keyEnd = text.find('|', keyStart);
    if (keyEnd == std::string_view::npos) break;
    const std::size_t valueEnd = text.find('|', keyEnd + 1);
    if (valueEnd == std::string_view::npos) break;
    fields.push_back({std::string(text.substr(keyStart, keyEnd - keyStart)),
                      std::string(text.substr(keyEnd + 1, valueEnd - keyEnd - 1))});
    at = valueEnd;
  }
  return fields;
}

const std::string* InfoValue(const std::vector<InfoField>& fields, std::string_view key) {
  for (const InfoField& field : fields)
    if (platform::EqualIgnoringAsciiCase(field.key, key)) return &field.value;
  return nullptr;
}

}  // namespace pitboard
