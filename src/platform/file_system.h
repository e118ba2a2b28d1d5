#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace pitboard {

// One entry of a folder, as a folder listing gives it.
struct FolderEntry {
  std::string name;     // the name alone, spelled as on disk
  bool folder = false;  // a folder, or a link to one
  bool hidden = false;  // hidden the way IsHidden tells
};

// What an entry is, as seen without following a link at it.
enum class EntryKind { Absent, RegularFile, Folder, SymbolicLink, Pipe, Device, Socket, Other };

// What the walk of a folder tree needs to know of one entry of a folder,
// from its listing: the entry itself is examined, a link at it is not
// followed.
struct EntryDetails {
  std::string name;  // the name alone, spelled as on disk
  EntryKind kind = EntryKind::Other;
  bool hidden = false;  // hidden the way IsHidden tells
  // Of a regular file, when examined is true: its length and the system's
  // stamp of its last change. Stamps are only compared: an equal length and
  // stamp mean an unchanged file.
  bool examined = false;
  std::uint64_t length = 0;
  std::int64_t modified = 0;
  // Of a folder, where the system tells: the device and the number that
  // name it whatever path leads there (0 and 0 where it does not).
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// A folder's entries, "." and ".." left out, and the folder's own device
// and number (0 and 0 where the system does not tell them).
struct FolderDetails {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::vector<EntryDetails> entries;
  // The folder held open, where the file system keeps it so: its files are
  // then opened by name from it, sparing the system the walk down the whole
  // path for each. Let go when the last copy of the details goes.
  std::shared_ptr<void> openFolder;
};

// The start of a file and its length, from one opening of it.
struct FileStart {
  // A regular file is at the path, or may be there: something that could
  // not be examined (no permission to look into its folder) is not taken
  // for nothing.
  bool found = false;
  std::uint64_t length = 0;
  std::string bytes;
  // The stamp of its last change, from the open file, as
  // EntryDetails::modified gives it.
  std::int64_t modified = 0;
};

// The kind in words for a message: "a symbolic link", "a folder".
const char* EntryKindText(EntryKind kind);

// The system's reason for refusing to read or write an entry of kind as a
// file: "Is a directory", "Is a symbolic link", "Not a regular file".
std::string NotARegularFileReason(EntryKind kind);

// A new file held open by the one opening that made it: every piece, the
// reading back and the sync go through that opening, never through the
// name again, so an entry put at the name meanwhile (another file, a hard
// link to a file elsewhere) is never written.
class NewFileWriter {
 public:
  // A writer dropped before Finish removes the file it made.
  virtual ~NewFileWriter() = default;

  // Writes data after what has been written.
  virtual Status Append(std::string_view data) = 0;

  // Reads up to count bytes from offset of the file (fewer at its end).
  virtual Status ReadBack(std::uint64_t offset, std::uint64_t count, std::string& out) = 0;

  // Waits until the bytes written are on the disk.
  virtual Status Sync() = 0;

  // Closes the file. A failure (of the closing, or a name that no longer
  // holds this file) removes the file where it is still at the name.
  virtual Status Finish() = 0;
};

// The file primitives that the core uses. Everything that reads or changes
// files goes through this interface, so that tests can make any single
// operation fail. Paths are used as given; on systems whose file names tell
// letter case apart the local implementation finds an existing entry whose
// name differs only in case, component by component, as Windows does.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A file (not a folder) exists at path.
  virtual bool IsFile(const std::string& path) const = 0;

  // A folder exists at path.
  virtual bool IsFolder(const std::string& path) const = 0;

  // The entry at path is kept out of the player's folder listings: a hidden
  // or system file on Windows, a name that begins with a dot elsewhere.
  // False when there is no such entry.
  virtual bool IsHidden(const std::string& path) const = 0;

  // The name of the first entry matching pattern (a folder, a separator and
  // a name with the wildcards * and ?; "*.*" matches every entry, "." and
  // ".." included), or empty when nothing matches or the search fails.
  virtual std::string FindFirst(const std::string& pattern) const = 0;

  // The entries of the folder at path, "." and ".." left out, in the order
  // the system gives them; nothing when the folder cannot be read.
  virtual std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const = 0;

  // The entries of the folder at path with their details, in the order the
  // system gives them; the system's reason when the folder cannot be read
  // to its end. Without examineFiles the lengths and stamps of files may be
  // left unexamined (examined false) where the listing alone does not tell
  // them, which spares a look at each file. This implementation asks
  // ListFolder, ExamineEntry and FileLength of each entry and knows no
  // stamps, devices or numbers.
  virtual Status ListFolderDetails(const std::string& path, bool examineFiles,
                                   FolderDetails& out) const;

  // Length in bytes of the file at path; nothing when it does not exist or
  // cannot be examined.
  virtual std::optional<std::uint64_t> FileLength(const std::string& path) const = 0;

  // Reads up to count bytes from offset into out (fewer at the end of the
  // file). Never creates or changes a file.
  virtual Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                           std::string& out) const = 0;

  // Opens the file at path once: takes its length from the open file and
  // reads up to count bytes from its start, then closes it. A path that
  // names no regular file (nothing, a folder, a device, a pipe) is refused
  // with the reason, from that one attempt; opening never blocks. (A name
  // spelt in other letters than on disk is opened after the attempt as
  // written has found nothing.) Never creates or changes a file.
  virtual Status ReadFileStart(const std::string& path, std::uint64_t count,
                               FileStart& out) const = 0;

  // ReadFileStart of the entry name of a folder listed by ListFolderDetails
  // (folderPath and its details). This implementation reads
  // folderPath + separator + name.
  virtual Status ReadFileStartIn(const std::string& folderPath, const FolderDetails& folder,
                                 const std::string& name, std::uint64_t count,
                                 FileStart& out) const;

  // What the entry at path itself is: a link there is not followed, and
  // a pipe or a device is examined without waiting on it. A failure when
  // the entry cannot be examined. This implementation knows only files and
  // folders, for file systems without links or special files.
  virtual Status ExamineEntry(const std::string& path, EntryKind& kind) const;

  // Whether a and b name one file, whatever their spelling: the same file
  // where both exist, else the same name (letters compared without regard
  // to case, as the file services find a name) in the same folder. This
  // implementation compares the paths as written, "//" and "/./" aside.
  virtual bool SameFile(const std::string& a, const std::string& b) const;

  // The path under which the entry at path is found, spelt as on disk (see
  // ResolveLetterCase), so that a file renamed away and back keeps its
  // name's letters; where nothing is there, the path with its folders so
  // spelt. This implementation gives the path as written.
  virtual std::string PathAsOnDisk(const std::string& path) const;

  // Writes data at offset into an existing regular file, which is never
  // created nor shortened. A link at path is never followed, and a path
  // that holds anything but a regular file is refused without waiting.
  virtual Status WriteBytes(const std::string& path, std::uint64_t offset,
                            const std::string& data) = 0;

  // Creates a new regular file at path that holds data, where no entry at
  // all (not even a link) is: anything there is refused and left alone.
  // This implementation refuses every path.
  virtual Status CreateNewFile(const std::string& path, std::string_view data);

  // Makes a new regular file at path that holds data. Every file that this
  // program writes whole is made so: what is at path already (an old file,
  // a hard or symbolic link, a pipe, a device) is removed, never opened, so
  // that nothing sharing it is written, and the file is then created
  // exclusively; a folder at path is refused. A write that fails removes
  // what it made.
  virtual Status WriteFile(const std::string& path, const std::string& data) = 0;

  // Makes a new regular file at path as WriteFile makes one, held open for
  // writing in pieces; nothing, with the reason in status, when it cannot
  // be made. This implementation refuses every path.
  virtual std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path,
                                                             Status& status);

  // Sets the length of a regular file, extending it with zero bytes
  // (sparse where the file system allows); a file that is missing is made
  // new, as WriteFile makes one. A link at path is never followed.
  virtual Status SetFileLength(const std::string& path, std::uint64_t length) = 0;

  // Copies a file into a new file at to, made as WriteFile makes one,
  // holding only a piece of it in memory at a time; a copy onto the source
  // itself is refused.
  virtual Status CopyFile(const std::string& from, const std::string& to) = 0;

  // Deletes a file.
  virtual Status DeleteFile(const std::string& path) = 0;

  // Renames a file, replacing the target in one step: a reader finds the
  // old file or the new one, never a part of either, and an entry at the
  // target (a link too) is replaced, never followed. Both lie in one folder.
  virtual Status RenameFile(const std::string& from, const std::string& to) = 0;

  // Waits until the bytes of the file at path are on the disk.
  virtual Status SyncFile(const std::string& path) = 0;

  // Waits until the entries of the folder at path (files made, renamed or
  // removed in it) are on the disk.
  virtual Status SyncFolder(const std::string& path) = 0;

  // Creates one folder (its parent must exist).
  virtual Status CreateFolder(const std::string& path) = 0;
};

// Windows keeps the file of a running program from being written: the
// running game holds gp2.exe.
#ifdef _WIN32
inline constexpr bool kRunningProgramsAreLocked = true;
#else
inline constexpr bool kRunningProgramsAreLocked = false;
#endif

// Reads a whole file of at most maxBytes bytes; fails for a longer one.
Status ReadWholeFile(const FileSystem& files, const std::string& path, std::uint64_t maxBytes,
                     std::string& out);

// The machine's own file system.
std::unique_ptr<FileSystem> MakeLocalFileSystem();

// The path under which an existing entry is found: the path itself when it
// exists as written, else the spelling on disk of an entry whose name
// differs only in letter case, component by component. Components that
// match nothing stay as written, so a new file gets the name asked for.
// On Windows the path is returned unchanged. In an operation
// (OperationScope) each folder searched is listed once.
std::string ResolveLetterCase(const std::string& path);

}  // namespace pitboard
