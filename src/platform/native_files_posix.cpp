#include "platform/native_files.h"

namespace pitboard::platform {

// File names here are bytes, taken as they are.
std::filesystem::path NativePath(const std::string& path) { return std::filesystem::path(path); }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  return error;
}

}  // namespace pitboard::platform
