#pragma once

#include <string>

namespace pitboard::testing {

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() + separator + relative
  std::string Join(const std::string& relative) const;

  // Writes a file (creating its folders) and returns its path.
  std::string Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

// Hides the file at path from folder listings as this system does: with the
// hidden attribute on Windows; elsewhere only a name beginning with a dot is
// hidden, which the path must already have.
void HideFile(const std::string& path);

// The whole content of a file, or "<missing>" when there is none.
std::string ReadFileBytes(const std::string& path);

}  // namespace pitboard::testing
