#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/file_system.h"
#include "platform/status.h"

namespace pitboard::platform {

// Paths are single-byte texts of the system's code page (code page 1252 on
// a western Windows), byte for byte as the player, a track list or the
// system gave them. The standard library of the Windows compiler reads such
// a text as Latin-1 and writes names back as UTF-8, which would change every
// accented name; these functions convert through the system's code page.
std::filesystem::path NativePath(const std::string& path);
std::string PathText(const std::filesystem::path& path);

// The entry at path is hidden from folder listings the way this system
// hides entries; false when it does not exist.
bool IsHiddenEntry(const std::filesystem::path& path);

// Copies the regular file at from (a path text) into a new file at to,
// made as CreateNewFile makes it, streaming in pieces of at most
// kCopyPiece bytes. A copy onto the source itself is refused ("File
// exists") before anything is removed; a copy that fails half-way removes
// what it made.
Status CopyToNewFile(const std::string& from, const std::string& to);

// The most bytes that a copy holds in memory at once.
inline constexpr std::uint64_t kCopyPiece = 1 << 20;

// Asks the system to put what it holds of the file (or of the folder's
// entries) for path onto the disk, and waits until it has: fsync here;
// FlushFileBuffers for a file on Windows, where a folder's entries are
// written by the file system's own journal and need nothing.
Status SyncToDisk(const std::filesystem::path& path, bool folder);

// What reading a file through one opening of it found.
struct RegularFileRead {
  // Ok, or the system's reason; a folder is refused as "Is a directory", a
  // device, a pipe or a socket as "Not a regular file".
  Status status;
  // Nothing at all is at the path, so another spelling may be tried.
  bool absent = false;
  // The path was opened and holds a regular file.
  bool regular = false;
  // Something else than a regular file is known to be there (a folder, a
  // device, a pipe); false when the path could not be looked at.
  bool other = false;
  // The file's length and the stamp of its last change, taken from the
  // open file.
  std::uint64_t length = 0;
  std::int64_t modified = 0;
};

// Opens the file at path (a path text, as NativePath takes it) for reading
// without waiting (a pipe or a device never blocks
// the opening), refuses anything but a regular file, takes its length from
// the open file and appends up to count bytes from offset to out (fewer at
// its end), then closes it. Never creates or changes a file.
RegularFileRead ReadRegularFile(const std::string& path, std::uint64_t offset, std::uint64_t count,
                                std::string& out);

// What the entry at path (a path text) itself is, examined on the opened
// entry: a link at the last component is not followed, a pipe or a device
// never blocks the opening. Nothing there (or a file where a folder was
// expected on the way) is Absent, with an ok status.
Status ExamineEntry(const std::string& path, EntryKind& kind);

// Writes data at offset into the existing regular file at path (a path
// text), which is never shortened, through one opening of it that follows
// no link at the last component and never waits; whatever else is there is
// refused before anything is written, with the reason of
// NotARegularFileReason.
Status WriteIntoRegularFile(const std::string& path, std::uint64_t offset, const std::string& data);

// Makes a new regular file at path (a path text) that holds data, for a
// name of this program's own. What is at path already (an old file, a hard
// or symbolic link, a pipe, a device) is removed without being opened, so
// nothing that shares it is written; a folder is refused. The file is then
// created exclusively, so an entry that appears in between is refused, not
// followed. A write that fails removes the file it made.
Status CreateNewFile(const std::string& path, const std::string& data);

// Makes a new file at path (a path text) as CreateNewFile makes it, held
// open for writing and reading back; nothing, with the reason in status,
// when it cannot be made.
std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path, Status& status);

// Sets the length of the regular file at path (a path text), extending it
// with zero bytes, or with create makes it new first (exclusively: an
// entry there is refused). A link is never followed.
Status SetRegularFileLength(const std::string& path, std::uint64_t length, bool create);

// The entries of the folder at path (a path text) with their details,
// each examined without following a link at it: from the listing alone on
// Windows, which gives everything, elsewhere by one look at each entry
// from the open folder. The reason when the folder cannot be listed to its
// end.
Status ListFolderDetails(const std::string& path, bool examineFiles, FolderDetails& out);

// ReadRegularFile of the entry name of a folder held open by
// ListFolderDetails (openFolder), refusing a link at name; refuses a folder
// held in no such way.
RegularFileRead ReadRegularFileIn(const FolderDetails& folder, const std::string& name,
                                  std::uint64_t count, std::string& out);

// Creates a new regular file at path (a path text) holding data, through
// an opening that fails when anything at all, a link too, is there.
// Flushes nothing: a caller that needs the bytes on the disk syncs.
Status CreateNewRegularFile(const std::string& path, std::string_view data);

// The reason given for a path that holds something else than a regular file.
inline constexpr const char* kNotARegularFile = "Not a regular file";

}  // namespace pitboard::platform
