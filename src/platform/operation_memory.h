#pragma once

#include <cstdint>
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
  // The folder itself, so that a change made through another spelling of
  // its path is seen too.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool identified = false;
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

// The regular file at path (as spelt on disk) was made, or is gone: the
// listings of its folder gain or lose its name, and nothing else is
// forgotten, so that an operation lists each folder once.
void NoteFileMade(const std::string& path);
void NoteFileGone(const std::string& path);

}  // namespace pitboard::platform
