#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/profile_index.h"

namespace pitboard::platform {

// The entries of one folder, for finding a name whatever its letter case.
struct FolderEntries {
  std::unordered_set<std::string> names;
  // Each name with A-Z folded to a-z, and the smallest spelling that has it.
  std::unordered_map<std::string, std::string> byFoldedName;
};

// What the operation on this thread remembers (see OperationScope).
struct OperationMemory {
  // By the folder's path as the letter-case lookup spells it, with its
  // separator at the end ("" for the current folder).
  std::unordered_map<std::string, FolderEntries> folders;
  // Folders that are not there as written, each with its separator at the
  // end: the spelling on disk of each.
  std::unordered_map<std::string, std::string> folderSpellings;
  // Each profile file read by our own reader, by its path as given.
  std::unordered_map<std::string, ProfileIndex> profiles;
  // The profile file of the last lookup, which the next one most likely
  // asks for again (a reading makes four lookups in the dictionary).
  const std::pair<const std::string, ProfileIndex>* lastProfile = nullptr;
  // Where the system's own profile service reads the file (Windows): each
  // answer, by its request.
  std::unordered_map<std::string, std::string> profileAnswers;
};

// The memory of the operation running on this thread; nullptr outside any.
OperationMemory* CurrentOperation();

// An entry was made or removed: folder listings and spellings no longer
// hold.
void ForgetFolderListings();

}  // namespace pitboard::platform
