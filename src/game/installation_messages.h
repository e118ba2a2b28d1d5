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
// files that could not be put back as they were (empty when all were), and
// journal names the journal kept for them.
std::string WriteFailedMessage(const std::string& path, const std::string& reason,
                               const std::vector<UnrestoredFile>& unrestored,
                               const std::string& GameDir, const std::string& journal);

// An installation that a request to end the program stopped.
std::string InterruptedMessage(const std::vector<UnrestoredFile>& unrestored,
                               const std::string& GameDir, const std::string& journal);

// An installation that a request to end the program reached once it was
// done: it was not stopped.
std::string CompletedWhenInterruptedMessage();

// The reason a write into gp2.exe failed, with a word of the running game
// where the system keeps a running program's file from being written.
std::string ExeWriteReason(const std::string& reason);

// One installation into a folder at a time.
std::string AnotherInstallationMessage(const std::string& GameDir);
std::string NotLockedMessage(const std::string& GameDir, const std::string& reason);
// The season as it is cannot be read to be kept before it is replaced.
std::string SeasonNotKeptMessage(const std::string& GameDir, const std::string& reason);

// No kept season to put back: none was ever installed, or none to undo.
std::string NothingKeptMessage(const std::string& path, bool undo);
std::string KeptUnreadableMessage(const std::string& path, const std::string& reason);

// What the recovery of an interrupted installation did, each in one line.
std::string RecoveredMessage(const std::string& GameDir);
std::string DiscardedMessage(const std::string& GameDir);
std::string RecoveryFailedMessage(const std::string& GameDir,
                                  const std::vector<UnrestoredFile>& unrestored,
                                  const std::string& journal);
std::string JournalUnreadableMessage(const std::string& journal, const std::string& reason);
// A journal that fails its checks: which files may be mixed, and the ways back.
std::string DamagedJournalMessage(const std::string& GameDir, const std::string& journal,
                                  const std::string& reason);

}  // namespace pitboard
