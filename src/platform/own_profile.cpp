/*
 * Answers profile lookups from one reading of each file per operation. Both entry points ask
 * OperationProfile first, which parses a file into the operation's memory when it is first named
 * and finds it there afterwards. With no operation on the thread it gives nullptr, and they read
 * the file anew.
 */
#include "platform/operation_memory.h"
#include "platform/profile_string.h"

namespace pitboard::platform {
namespace {

// The file read once in the operation, or nullptr outside one.
const ProfileIndex* OperationProfile(const std::string& path) {
  OperationMemory* memory = CurrentOperation();
  if (memory == nullptr) return nullptr;
  if (memory->lastProfile == nullptr || memory->lastProfile->first != path) {
    auto profile = memory->profiles.find(path);
    if (profile == memory->profiles.end())
      profile = memory->profiles.emplace(path, ProfileIndex::Read(path)).first;
    // The map's elements keep their address while it grows, so this pointer outlives later
    // insertions.
    memory->lastProfile = &*profile;
  }
  return &memory->lastProfile->second;
}

}  // namespace

Status OwnProfileFileStatus(const std::string& path) {
  const ProfileIndex* profile = OperationProfile(path);
  if (profile == nullptr) return ProfileIndex::Read(path).status();
  return profile->status();
}

std::size_t OwnProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path) {
  if (buffer == nullptr || size == 0) return 0;
  const ProfileIndex* profile = OperationProfile(path);
  if (profile == nullptr) return ReadProfileString(section, key, defaultValue, buffer, size, path);
  return profile->GetString(section, key, defaultValue, buffer, size);
}

}  // namespace pitboard::platform
