#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::testing {

// A file system held in memory, for tests and fuzz targets that make whole
// game folders without touching the disk. Paths are compared exactly as
// written, with the system's separator; a file's parent folder must exist
// for the file to be made. A file may be longer than the bytes it holds:
// the rest reads as zero bytes, so that a gp2.exe of an edition's size
// costs only the bytes that a test puts into it.
class MemoryFileSystem final : public FileSystem {
 public:
  // Makes the folder and every folder above it.
  void AddFolder(const std::string& path);
  // Makes or replaces a file of length bytes (at least data's size) that
  // begins with data, making its folders.
  void AddFile(const std::string& path, const std::string& data);
  void AddFile(const std::string& path, const std::string& data, std::uint64_t length);

  // The whole content of a file (zero bytes included), or nothing.
  std::optional<std::string> Content(const std::string& path) const;

  bool IsFile(const std::string& path) const override;
  bool IsFolder(const std::string& path) const override;
  // A name that begins with a dot, as on the systems other than Windows.
  bool IsHidden(const std::string& path) const override;
  std::string FindFirst(const std::string& pattern) const override;
  // Files first, then folders, each in the order of their names.
  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override;
  // Files first, then folders, as ListFolder; a file's stamp is the count of
  // changes made to this file system when it last changed.
  Status ListFolderDetails(const std::string& path, bool examineFiles,
                           FolderDetails& out) const override;
  std::optional<std::uint64_t> FileLength(const std::string& path) const override;
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override;
  Status ReadFileStart(const std::string& path, std::uint64_t count, FileStart& out) const override;
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override;
  Status CreateNewFile(const std::string& path, std::string_view data) override;
  Status WriteFile(const std::string& path, const std::string& data) override;
  // Writes by name, refusing every piece once the name holds another file
  // than the one it made.
  std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path,
                                                     Status& status) override;
  Status SetFileLength(const std::string& path, std::uint64_t length) override;
  Status CopyFile(const std::string& from, const std::string& to) override;
  Status DeleteFile(const std::string& path) override;
  Status RenameFile(const std::string& from, const std::string& to) override;
  // Memory keeps every change at once: a sync only checks that the entry is there.
  Status SyncFile(const std::string& path) override;
  Status SyncFolder(const std::string& path) override;
  Status CreateFolder(const std::string& path) override;

 private:
  struct File {
    std::string data;           // the first bytes
    std::uint64_t length = 0;   // at least data.size(); the rest is zero bytes
    std::int64_t modified = 0;  // the clock's time of its last change
    std::int64_t made = 0;      // the clock's time when it was made
  };
  class Writer;

  // The folder that holds path: everything before its last separator, or
  // "" (the current folder, which always exists) when there is none.
  static std::string ParentOf(const std::string& path);
  bool ParentExists(const std::string& path) const;
  // The refusal of a file's work at path, where no file is: a folder's
  // reason, or that nothing is there.
  Status NoFileReason(const std::string& path) const;
  // The name of path inside folder ("" for the current folder), when path
  // is an entry of that folder itself.
  static std::optional<std::string> NameIn(const std::string& folder, const std::string& path);

  std::map<std::string, File> files_;
  std::set<std::string> folders_;
  // Ticks once for each change, so that a changed file has a stamp of its own.
  std::int64_t clock_ = 0;
};

}  // namespace pitboard::testing
