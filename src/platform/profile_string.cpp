#include "platform/profile_string.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::platform {
namespace {

// A line counts with its first 64 KiB only, so that a file without line ends
// (binary data, a damaged file) is read in bounded memory. Every value that
// the dictionary holds is far shorter; longer values are cut anyway.
constexpr std::size_t kKeptLineLength = 64 * 1024;
constexpr std::size_t kChunkSize = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

// Names are compared as the Windows service does for the dictionary's texts:
// letters A-Z equal a-z; every other byte stands for itself.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// The text that a C caller would see: everything before the first zero byte.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// A value in matching quotes, both " or both ', loses them.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Hands out the lines of a stream one by one, without their LF, holding at
// most kKeptLineLength bytes of each.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in), chunk_(kChunkSize) {}

  bool Next(std::string& line) {
    line.clear();
    bool readAny = false;
    for (;;) {
      if (pos_ == end_ && !Refill()) return readAny;
      readAny = true;
      const char* begin = chunk_.data() + pos_;
      const char* stop = chunk_.data() + end_;
      const char* lineEnd = std::find(begin, stop, '\n');
      const std::size_t room = kKeptLineLength - std::min(line.size(), kKeptLineLength);
      line.append(begin, std::min(static_cast<std::size_t>(lineEnd - begin), room));
      pos_ = static_cast<std::size_t>(lineEnd - chunk_.data());
      if (lineEnd != stop) {
        ++pos_;
        return true;
      }
    }
  }

 private:
  bool Refill() {
    pos_ = end_ = 0;
    if (!in_) return false;
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    end_ = static_cast<std::size_t>(in_.gcount());
    return end_ > 0;
  }

  std::istream& in_;
  std::vector<char> chunk_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// The value of key in the first section named section, or nothing when the
// file, that section or the key in it is missing.
std::optional<std::string> FindValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
  const std::string resolved = ResolveLetterCase(path);
  std::error_code error;
  // Only a regular file is read: a device or a pipe could block or never end.
  if (!std::filesystem::is_regular_file(resolved, error)) return std::nullopt;
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return std::nullopt;

  LineReader lines(in);
  std::string line;
  bool inSection = false;
  while (lines.Next(line)) {
    std::string_view text = TrimLeft(line);
    if (text.empty()) continue;
    if (text.front() == '[') {
      const std::size_t close = text.rfind(']');
      if (close != std::string_view::npos) {
        // Only the first section of a name is searched, as the system does.
        if (inSection) return std::nullopt;
        inSection = EqualIgnoringCase(text.substr(1, close - 1), section);
        continue;
      }
      // A "[" without "]" opens no section; the line is read as any other.
    }
    if (!inSection || text.front() == ';') continue;
    text = TrimRight(text);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    if (EqualIgnoringCase(TrimRight(text.substr(0, equals)), key))
      return std::string(Unquoted(TrimLeft(text.substr(equals + 1))));
  }
  return std::nullopt;
}

// The system drops trailing spaces of the default, keeping its first character.
std::string_view DefaultText(std::string_view defaultValue) {
  while (defaultValue.size() > 1 && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
  return defaultValue;
}

}  // namespace

std::size_t ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, char* buffer, std::size_t size,
                              const std::string& path) {
  if (buffer == nullptr || size == 0) return 0;
  // The names are taken as C texts, blanks around them dropped.
  const std::optional<std::string> value =
      FindValue(path, Trim(UpToZero(section)), Trim(UpToZero(key)));
  const std::string_view text =
      UpToZero(value ? std::string_view(*value) : DefaultText(UpToZero(defaultValue)));
  const std::size_t count = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

}  // namespace pitboard::platform
