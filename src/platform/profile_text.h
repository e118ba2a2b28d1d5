#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

namespace pitboard::platform {

// The text of a profile file as single bytes of code page 1252, the way the
// Windows service sees it: a file that begins with the byte order mark of
// UTF-8, UTF-16LE or UTF-16BE is decoded, and each character that code page
// 1252 lacks, or that is badly encoded, becomes "?"; any other file is taken
// byte for byte. Reads the stream piece by piece, in bounded memory.
class ProfileText {
 public:
  explicit ProfileText(std::istream& in);

  // Appends the next piece of the text to out; false once the stream is
  // used up.
  bool Read(std::string& out);

 private:
  enum class Encoding { kBytes, kUtf8, kUtf16Le, kUtf16Be };

  // Decodes bytes_ into out, keeping an unfinished character at the end for
  // the next piece unless the stream has ended.
  void DecodeUtf8(std::string& out, bool atEnd);
  void DecodeUtf16(std::string& out, bool atEnd);

  std::istream& in_;
  // Left uninitialised: a short file touches only the memory it fills.
  std::unique_ptr<char[]> chunk_;
  std::string bytes_;  // bytes not yet decoded
  bool started_ = false;
  bool ended_ = false;
  Encoding encoding_ = Encoding::kBytes;
};

// The code page 1252 byte of a Unicode character; "?" where there is none.
char Windows1252Byte(char32_t character);

}  // namespace pitboard::platform
