#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// windows.h names its own GetProfileString (a macro for GetProfileStringA),
// which would rename ours.
#undef GetProfileString

#include <algorithm>
#include <cstring>

#include "platform/operation_memory.h"
#include "platform/profile_index.h"
#include "platform/profile_string.h"

namespace pitboard::platform {

namespace {

// The system's service takes a file without a byte order mark for text of
// the program's code page. Where that is UTF-8 (the window's manifest asks
// for it), the dictionary's single bytes would come back as replacement
// characters; our reader, which follows the service's rules, keeps them.
bool CodePageIsUtf8() { return GetACP() == CP_UTF8; }

}  // namespace

// The system's service finds nothing in a file it cannot read and says
// nothing of it; our reader, which follows its rules, tells why.
Status ProfileFileStatus(const std::string& path) {
  if (CodePageIsUtf8()) return OwnProfileFileStatus(path);
  return ProfileIndex::Read(path).status();
}

// The system's own profile-string service reads the dictionary on Windows;
// in an operation each request is asked of it once.
std::size_t GetProfileString(const std::string& section, const std::string& key,
                             const std::string& defaultValue, char* buffer, std::size_t size,
                             const std::string& path) {
  // The service takes a 32-bit size; with no room at all it must not touch
  // the buffer, so it is not asked.
  if (size == 0) return 0;
  if (CodePageIsUtf8()) return OwnProfileString(section, key, defaultValue, buffer, size, path);
  const auto room = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  OperationMemory* memory = CurrentOperation();
  if (memory == nullptr)
    return GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                                    room, path.c_str());

  // The service takes each text up to its first zero.
  std::string request;
  for (const std::string* text : {&path, &section, &key, &defaultValue}) {
    request += text->c_str();
    request += '\0';
  }
  request += std::to_string(room);
  auto answer = memory->profileAnswers.find(request);
  if (answer == memory->profileAnswers.end()) {
    std::string value(room, '\0');
    const DWORD count = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(),
                                                 value.data(), room, path.c_str());
    value.resize(std::min<std::size_t>(count, room - 1));
    answer = memory->profileAnswers.emplace(std::move(request), std::move(value)).first;
  }
  std::memcpy(buffer, answer->second.data(), answer->second.size());
  buffer[answer->second.size()] = '\0';
  return answer->second.size();
}

}  // namespace pitboard::platform
