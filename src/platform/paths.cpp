/*
 * Builds and takes apart path texts, finds the user's folders and matches file names against
 * wildcards. The functions share no state and do not call one another; what differs between
 * Windows and other systems is chosen when compiling. The folder functions read the environment
 * afresh on each call and do not check that the folder exists.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/ascii.h"
#include "platform/native_files.h"

namespace pitboard::platform {

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + kDirSep + name;
}

std::size_t RootLength(const std::string& path) {
#ifdef _WIN32
  auto isSep = [](char c) { return c == '\\' || c == '/'; };
  // "C:\dir" gives 3 and "C:dir" gives 2, since without a separator only the drive belongs to the
  // root.
  if (path.size() >= 2 && path[1] == ':') return path.size() > 2 && isSep(path[2]) ? 3 : 2;
  if (path.size() >= 2 && isSep(path[0]) && isSep(path[1])) {
    // \\server\share\: the server's and the share's names with their separators.
    std::size_t end = 2;
    for (int part = 0; part < 2 && end < path.size(); ++part) {
      while (end < path.size() && !isSep(path[end])) ++end;
      // The separator counts only if there is one: "\\a\b\c" gives 6, "\\a\b" gives 5.
      if (end < path.size()) ++end;
    }
    return end;
  }
  return !path.empty() && isSep(path[0]) ? 1 : 0;
#else
  return !path.empty() && path[0] == '/' ? 1 : 0;
#endif
}

Status MakeAbsolute(const std::string& path, std::string& absolute) {
  const std::filesystem::path native = NativePath(path);
  if (native.is_absolute()) {
    absolute = path;
    return Status::Ok();
  }
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // On failure the caller's absolute is left untouched.
  if (error) return Status::Failure(error.message());
  absolute = PathText(current / native);
  return Status::Ok();
}

std::string InitialBrowseFolder() {
#ifdef _WIN32
  return "c:\\";
#else
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
#endif
}

std::string UserDataFolder() {
#ifdef _WIN32
  return {};
#else
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to HOME.
  if (dataHome != nullptr && *dataHome == '/') return dataHome;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::string(home) + "/.local/share";
#endif
}

std::string UserCacheFolder() {
#ifdef _WIN32
  const char* localData = std::getenv("LOCALAPPDATA");
  return localData != nullptr ? std::string(localData) : std::string();
#else
  // A relative value is to be ignored, as the base directory rules say.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome != nullptr && *cacheHome == '/') return cacheHome;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::string(home) + "/.cache";
#endif
}

bool MatchesNamePattern(const std::string& pattern, const std::string& name) {
  // Without this, "*.*" would refuse a name that has no dot.
  if (pattern == "*.*" || pattern == "*") return true;
  std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it: "*ab"
      // on "aab" fails at the second "a", restarts there and matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // A "?" left over fails: "ab?" does not match "ab".
  return p == pattern.size();
}

}  // namespace pitboard::platform
