#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace pitboard::platform {

// Paths are single-byte texts of the system's code page (code page 1252 on
// a western Windows), byte for byte as the player, a track list or the
// system gave them. The standard library of the Windows compiler reads such
// a text as Latin-1 and writes names back as UTF-8, which would change every
// accented name; these functions convert through the system's code page.
std::filesystem::path NativePath(const std::string& path);
std::string PathText(const std::filesystem::path& path);

// The entry at path is hidden from folder listings the way this system
// hides entries; false when it does not exist.
bool IsHiddenEntry(const std::filesystem::path& path);

// Copies a file over another, replacing it; the error of the system when
// that fails. The Windows compiler's library takes any two files of one
// drive for the same file and refuses to replace any.
std::error_code CopyFileReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

}  // namespace pitboard::platform
