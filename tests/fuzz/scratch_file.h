#pragma once

#include <string>
#include <string_view>

namespace pitboard::fuzz {

// A file of this process in the system's temporary folder, made empty and
// rewritten with each input: the readers under test take a path, not
// bytes. Removed when the program ends normally.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Replaces the file's content; aborts when it cannot be written, since
  // every later check would then test the wrong bytes.
  void Write(std::string_view bytes) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The one dictionary file "language.dic" of the process, for the targets
// that read the game's texts; empty until a target writes it.
const ScratchFile& ScratchDictionary();

// Stops the fuzzer with a message when a property does not hold; libFuzzer
// keeps the input that did it.
[[noreturn]] void Fail(const std::string& message);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace pitboard::fuzz
