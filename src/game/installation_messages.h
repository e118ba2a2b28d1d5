#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pitboard {

// The texts that tell the player why a set was not installed. Each names the
// file concerned and the system's reason where there is one.

std::string TooManyCircuitsMessage(std::size_t count);
std::string ExeMissingMessage(const std::string& exePath);
std::string ExeUnreadableMessage(const std::string& exePath, const std::string& reason);
std::string ExeSizeUnknownMessage(const std::string& exePath, std::uint64_t size);
// gp2.exe or a track file that the installation would write is a link, a
// folder, a pipe or a device; kindText says which (EntryKindText).
std::string TargetNotAFileMessage(const std::string& path, const std::string& kindText);
std::string DictionaryUnreadableMessage(const std::string& path, const std::string& reason);
std::string CircuitUnreadableMessage(const std::string& path, const std::string& reason);
std::string TrackFileUnreadableMessage(const std::string& path, const std::string& reason);
std::string LapsOutOfRangeMessage(const std::string& path, const std::string& laps);
std::string NamesTooLongMessage(const std::string& exePath, std::size_t contentSize);

// A file that could not be put back after a failure, and why.
struct UnrestoredFile {
  std::string path;
  std::string reason;
};

// A write that failed once the installation had begun; unrestored lists the
// files that could not be put back as they were (empty when all were).
std::string WriteFailedMessage(const std::string& path, const std::string& reason,
                               const std::vector<UnrestoredFile>& unrestored);

}  // namespace pitboard
