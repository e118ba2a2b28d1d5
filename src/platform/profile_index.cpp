#include "platform/profile_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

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

// A dictionary is a few kilobytes; one far larger is not taken into memory.
constexpr std::uint64_t kLargestProfile = 64u << 20;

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

// The system drops trailing spaces of the default, keeping its first
// character, and then its quotes as those of a value.
std::string_view DefaultText(std::string_view defaultValue) {
  while (defaultValue.size() > 1 && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
  return Unquoted(defaultValue);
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
      const std::size_t lineEnd = LineEnd(pos_);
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
  // Where the line from pos ends (its CR or LF), or npos: the first LF, and
  // a CR before it. Two searches for one byte each; the library's search for
  // one of several bytes asks for each byte of the text anew.
  std::size_t LineEnd(std::size_t pos) const {
    const char* start = piece_.data() + pos;
    const std::size_t left = piece_.size() - pos;
    const void* lf = std::memchr(start, '\n', left);
    const std::size_t beforeLf = lf != nullptr ? static_cast<const char*>(lf) - start : left;
    const void* cr = std::memchr(start, '\r', beforeLf);
    if (cr != nullptr) return pos + static_cast<std::size_t>(static_cast<const char*>(cr) - start);
    return lf != nullptr ? pos + beforeLf : std::string::npos;
  }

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

// The eight bytes of text from at, or the fewer that are left and zero
// bytes after them. Each byte keeps a place of its own; which place matters
// to no caller, as long as it is the same for every text.
std::uint64_t Word(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  const std::size_t count = std::min<std::size_t>(8, text.size() - at);
  if (count == 8) {
    std::memcpy(&word, text.data() + at, 8);
    return word;
  }
  if constexpr (std::endian::native == std::endian::little) {
    // A text of eight bytes or more ends in a word of its last eight bytes,
    // those already taken shifted out.
    if (text.size() >= 8) {
      std::memcpy(&word, text.data() + text.size() - 8, 8);
      return word >> (8 * (8 - count));
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
  return word;
}

}  // namespace

// The dictionary's look-ups are most of what reading a circuit costs, so
// names are hashed and compared eight bytes at a time.
std::size_t FoldedNameHash::operator()(std::string_view name) const {
  std::uint64_t hash = name.size();
  for (std::size_t at = 0; at < name.size(); at += 8)
    hash = (std::rotl(hash, 5) ^ LowerAsciiBytes(Word(name, at))) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool FoldedNameEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size(); at += 8) {
    const std::uint64_t x = Word(a, at);
    const std::uint64_t y = Word(b, at);
    if (x != y && LowerAsciiBytes(x) != LowerAsciiBytes(y)) return false;
  }
  return true;
}

ProfileIndex ProfileIndex::Read(const std::string& path) {
  ProfileIndex index;
  Entries* section = &index.sections_[std::string()].entries;

  // One opening that never waits: a device or a pipe is refused unread,
  // as it could block or never end. A file that is there but cannot be
  // read in whole holds no entries and says why.
  std::string bytes;
  const RegularFileRead read =
      ReadRegularFile(ResolveLetterCase(path), 0, kLargestProfile + 1, bytes);
  if (read.absent) return index;
  if (!read.status.ok()) {
    index.status_ = read.status;
    return index;
  }
  if (bytes.size() > kLargestProfile) {
    index.status_ = Status::Failure("file too large");
    return index;
  }
  std::istringstream in(std::move(bytes));

  LineReader lines(in);
  std::string line;
  while (lines.Next(line)) {
    const std::string_view text = Trim(line);
    if (text.empty()) continue;
    if (text.front() == '[') {
      const std::size_t close = text.rfind(']');
      if (close != std::string_view::npos) {
        // Only the first section of a name is searched, as the system does.
        const auto [found, isNew] =
            index.sections_.try_emplace(std::string(Trim(UpToZero(text.substr(1, close - 1)))));
        section = isNew ? &found->second.entries : nullptr;
        continue;
      }
      // A "[" without "]" opens no section; the line is read as any other.
    }
    if (section == nullptr) continue;
    // Comment lines are entries too, with a key that begins with ";".
    const std::size_t equals = text.find('=');
    const std::string_view name =
        UpToZero(equals == std::string_view::npos ? text : TrimRight(text.substr(0, equals)));
    // The first line of the key counts, even one without a value.
    const auto [entry, isNew] = section->try_emplace(std::string(name));
    if (isNew && equals != std::string_view::npos)
      entry->second = std::string(Unquoted(UpToZero(TrimLeft(text.substr(equals + 1)))));
  }
  for (auto& [name, entries] : index.sections_) entries.MarkNames();
  return index;
}

void ProfileIndex::SectionEntries::MarkNames() {
  // Sixteen bits a name or more, a power of two: few names that are not
  // there find a bit set.
  std::size_t bits = 64;
  while (bits < 16 * entries.size()) bits *= 2;
  nameBits.assign(bits / 64, 0);
  const FoldedNameHash hash;
  for (const auto& [name, value] : entries) {
    const std::size_t bit = hash(name) & (bits - 1);
    nameBits[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
}

bool ProfileIndex::SectionEntries::MayHold(std::string_view name) const {
  if (nameBits.empty()) return !entries.empty();
  const std::size_t bit = FoldedNameHash()(name) & (nameBits.size() * 64 - 1);
  return (nameBits[bit / 64] >> (bit % 64) & 1) != 0;
}

const ProfileIndex::SectionEntries* ProfileIndex::Section(std::string_view section) const {
  for (std::size_t i = 0; i < recent_.count; ++i)
    if (recent_.last[i].name == section) return recent_.last[i].entries;
  const auto found = sections_.find(section);
  const SectionEntries* entries = found == sections_.end() ? nullptr : &found->second;
  recent_.last[1] = std::move(recent_.last[0]);
  recent_.last[0] = {std::string(section), entries};
  recent_.count = std::min<std::size_t>(recent_.count + 1, recent_.last.size());
  return entries;
}

const std::string* ProfileIndex::Find(std::string_view section, std::string_view key) const {
  const SectionEntries* found = Section(section);
  if (found == nullptr || !found->MayHold(key)) return nullptr;
  const auto entry = found->entries.find(key);
  if (entry == found->entries.end() || !entry->second) return nullptr;
  return &*entry->second;
}

std::size_t ProfileIndex::GetString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, char* buffer,
                                    std::size_t size) const {
  if (buffer == nullptr || size == 0) return 0;
  // The names are taken as C texts, blanks around them dropped.
  const std::string* value = Find(Trim(UpToZero(section)), Trim(UpToZero(key)));
  const std::string_view text =
      UpToZero(value != nullptr ? std::string_view(*value) : DefaultText(UpToZero(defaultValue)));
  const std::size_t count = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

}  // namespace pitboard::platform
