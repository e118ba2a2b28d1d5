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

// The whole content of a file, or "<missing>" when there is none.
std::string ReadFileBytes(const std::string& path);

}  // namespace pitboard::testing
