#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/installation_messages.h"
#include "game/rollback_journal.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard {

// Gives the track file of slot the bytes in one step: they are written to
// NewTrackFilePath, read back, put on the disk and renamed over F1CT(slot),
// which a reader then finds whole, old or new; an entry at F1CT(slot), a
// link too, is replaced and never written through.
Status ReplaceTrackFile(FileSystem& files, const std::string& GameDir, int slot,
                        const std::string& bytes);

// The same for any file of the installation (a kept season), through
// path + ".pitboard-new".
Status ReplaceFile(FileSystem& files, const std::string& path, const std::string& bytes);

// The file that an entry of a track file or a kept season names.
std::string PathOf(const JournalEntry& entry, const std::string& GameDir);

// Removes the file at path if there is one.
Status RemoveFile(FileSystem& files, const std::string& path);

// Puts the first count entries back, the last first, removes any new
// track file left half-way, and puts it all on the disk. A place that still
// holds what it held is left alone; doing it again, after a crash in the
// middle of it, gives the same folder. Returns the files that were changed
// and could not be put back, each once.
std::vector<UnrestoredFile> PutBack(const JournalEntries& entries, std::size_t count,
                                    const std::string& GameDir, FileSystem& files);

}  // namespace pitboard
