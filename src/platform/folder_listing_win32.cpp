#include <windows.h>

#include <filesystem>

#include "platform/folder_listing.h"
#include "platform/native_files.h"

namespace pitboard::platform {
namespace {

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

}  // namespace

std::optional<std::vector<FolderEntry>> ListFolderEntries(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::filesystem::path pattern = NativePath(path) / L"*";
  WIN32_FIND_DATAW found;
  // The basic information (no short names) in large batches: the search
  // gives each entry's attributes, so nothing is asked of an entry itself.
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  std::vector<FolderEntry> entries;
  if (search == INVALID_HANDLE_VALUE) {
    // A drive's root has no "." entry: an empty one finds nothing at all.
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return entries;
    return std::nullopt;
  }
  const std::unique_ptr<void, SearchCloser> closer(search);
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD attributes = found.dwFileAttributes;
    // A link to a folder (a junction, a folder's symbolic link) carries the
    // folder attribute itself.
    entries.push_back({PathText(std::filesystem::path(name)),
                       (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0});
  } while (FindNextFileW(search, &found));
  if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
  return entries;
}

}  // namespace pitboard::platform
