#include "platform/profile_string.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/native_files.h"
#include "platform/profile_text.h"

namespace pitboard::platform {
namespace {

// A line counts with its first 64 KiB only, so that a file without line ends
// (binary data, a damaged file) is read in bounded memory. Every value that
// the dictionary holds is far shorter; longer values are cut anyway.
constexpr std::size_t kKeptLineLength = 64 * 1024;

// The blanks that the system's service drops around names and values: the
// C library's white space, and ^Z, the end mark of old DOS text files.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1A';
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

// The text that a C caller would see: everything before the first zero byte.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// A value in matching quotes, both " or both ', loses them.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Hands out the lines of a profile file's text one by one, without their
// line end (LF, CR or both), holding at most kKeptLineLength bytes of each.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : text_(in) {}

  bool Next(std::string& line) {
    line.clear();
    bool readAny = false;
    for (;;) {
      if (pos_ == piece_.size() && !Refill()) return readAny;
      readAny = true;
      const std::size_t lineEnd = piece_.find_first_of("\r\n", pos_);
      const std::size_t stop = lineEnd == std::string::npos ? piece_.size() : lineEnd;
      const std::size_t room = kKeptLineLength - std::min(line.size(), kKeptLineLength);
      line.append(piece_, pos_, std::min(stop - pos_, room));
      pos_ = stop;
      if (lineEnd != std::string::npos) {
        ++pos_;
        return true;
      }
    }
  }

 private:
  bool Refill() {
    piece_.clear();
    pos_ = 0;
    while (piece_.empty())
      if (!text_.Read(piece_)) return false;
    return true;
  }

  ProfileText text_;
  std::string piece_;
  std::size_t pos_ = 0;
};

// The value of key in the first section named section, or nothing when the
// file, that section or the key in it is missing, or when the key's line has
// no "=". Lines before the first section header form a section of no name.
std::optional<std::string> FindValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
  const std::string resolved = ResolveLetterCase(path);
  std::error_code error;
  const std::filesystem::path native = NativePath(resolved);
  // Only a regular file is read: a device or a pipe could block or never end.
  if (!std::filesystem::is_regular_file(native, error)) return std::nullopt;
  std::ifstream in(native, std::ios::binary);
  if (!in) return std::nullopt;

  LineReader lines(in);
  std::string line;
  bool inSection = section.empty();
  while (lines.Next(line)) {
    const std::string_view text = Trim(line);
    if (text.empty()) continue;
    if (text.front() == '[') {
      const std::size_t close = text.rfind(']');
      if (close != std::string_view::npos) {
        // Only the first section of a name is searched, as the system does.
        if (inSection) return std::nullopt;
        // Names are compared as the Windows service does for the
        // dictionary's texts: letters A-Z equal a-z, other bytes themselves.
        inSection = EqualIgnoringAsciiCase(Trim(UpToZero(text.substr(1, close - 1))), section);
        continue;
      }
      // A "[" without "]" opens no section; the line is read as any other.
    }
    if (!inSection) continue;
    // Comment lines are entries too, with a key that begins with ";".
    const std::size_t equals = text.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? text : TrimRight(text.substr(0, equals));
    if (!EqualIgnoringAsciiCase(UpToZero(name), key)) continue;
    // The first line of the key counts, even one without a value.
    if (equals == std::string_view::npos) return std::nullopt;
    return std::string(Unquoted(UpToZero(TrimLeft(text.substr(equals + 1)))));
  }
  return std::nullopt;
}

// The system drops trailing spaces of the default, keeping its first
// character, and then its quotes as those of a value.
std::string_view DefaultText(std::string_view defaultValue) {
  while (defaultValue.size() > 1 && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
  return Unquoted(defaultValue);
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
