#pragma once

#include <string>
#include <vector>

#include "game/installation_messages.h"
#include "game/rollback_journal.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// Removes the file at path if there is one; a link, a pipe or a device
// there is removed, never followed nor opened.
Status RemoveFile(FileSystem& files, const std::string& path);

// Puts back what the journal's entries name, the last first: gp2.exe's
// bytes where they differ, each file that was there by renaming its kept
// copy (OldFilePath) back over it, each file that was not by removing it,
// then removes the new files (NewFilePath) and puts it all on the disk. It
// needs no room that the installation did not hold. A place that holds
// what it held is left alone; doing it again, after a crash in the middle
// of it, gives the same folder. Returns the files that could not be put
// back, each once.
std::vector<UnrestoredFile> PutBack(const JournalEntries& entries, const std::string& GameDir,
                                    FileSystem& files);

// Every name that an installation writes beside the files it changes (new
// files, kept old ones, the journal's draft).
std::vector<std::string> WorkingNames(const std::string& GameDir);

// Removes every working name that is there; those that stay, with why.
std::vector<UnrestoredFile> RemoveWorkingFiles(const std::string& GameDir, FileSystem& files);

}  // namespace pitboard
