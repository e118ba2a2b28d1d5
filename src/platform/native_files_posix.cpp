#include "platform/native_files.h"

namespace pitboard::platform {

// File names here are bytes, taken as they are.
std::filesystem::path NativePath(const std::string& path) { return std::filesystem::path(path); }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// A name that begins with a dot is left out of folder listings here; "."
// and ".." stand for folders, not for hidden entries.
bool IsHiddenEntry(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return false;
  const std::string name = path.filename().string();
  return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  return error;
}

}  // namespace pitboard::platform
