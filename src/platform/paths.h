#pragma once

#include <cstddef>
#include <string>

#include "platform/status.h"

namespace pitboard::platform {

// The character that joins folder and file names on this system. Game paths
// are built with it and never normalised, so a path stays exactly as the
// player, the system or a file gave it.
#ifdef _WIN32
inline constexpr char kDirSep = '\\';
#else
inline constexpr char kDirSep = '/';
#endif

// folder + separator + name, literally: a folder that already ends in a
// separator (a drive's root) gives a doubled one, which the system accepts.
std::string JoinPath(const std::string& folder, const std::string& name);

// The length of the root that begins path: "/" here; on Windows a drive
// ("C:\" or "C:" alone), a share ("\\server\share\") or a lone "\". 0 for a
// relative path.
std::size_t RootLength(const std::string& path);

// A relative path with the current folder put before it, and nothing more:
// links and ".." stay as written, as paths do everywhere in the game's
// files. An absolute path comes back unchanged.
Status MakeAbsolute(const std::string& path, std::string& absolute);

// The folder that file dialogs open in when nothing better is known: the
// system drive's root on Windows, the home folder elsewhere.
std::string InitialBrowseFolder();

// The folder of desktop data of the user (XDG data home on Linux); empty
// where the system has none of its own.
std::string UserDataFolder();

// The folder of the user's cached data, which may be removed at any time:
// $XDG_CACHE_HOME or ~/.cache on Linux, %LOCALAPPDATA% on Windows; empty
// where the system tells none.
std::string UserCacheFolder();

// Whether a file name matches a pattern with * and ?, letters compared
// without regard to case as the game's systems compare them; "*.*" matches
// every name.
bool MatchesNamePattern(const std::string& pattern, const std::string& name);

}  // namespace pitboard::platform
