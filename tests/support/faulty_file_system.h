#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace pitboard::testing {

// The machine's file system with faults on demand: the n-th operation that
// changes a file fails (before touching anything) or writes damaged bytes;
// every change from the n-th on fails, as on a medium that went away; whole
// file writes stop halfway, as on a full disk; reads (and listings) of
// chosen paths fail. Counts the reads of each file, and every changing
// operation, so a test can first count an operation's steps and then fail
// each one in turn.
class FaultyFileSystem final : public FileSystem {
 public:
  FaultyFileSystem();

  // Operations that change files, counted from 1; 0 means none fails.
  void FailChange(int n) { failAt_ = n; }
  // The n-th changing operation writes its data with one byte altered.
  void CorruptChange(int n) { corruptAt_ = n; }
  // Every changing operation from the n-th on fails with "medium gone".
  void FailChangesFrom(int n) { failFrom_ = n; }
  // Every WriteFile writes the first half of its data, then fails with
  // "No space left on device".
  void HalfWriteFiles() { halfWrites_ = true; }
  void FailReadsOf(const std::string& path) { unreadable_.insert(path); }
  int changes() const { return changes_; }
  // How often the bytes of the file at path (as given) were read.
  int ReadsOf(const std::string& path) const {
    const auto found = reads_.find(path);
    return found != reads_.end() ? found->second : 0;
  }

  bool IsFile(const std::string& path) const override;
  bool IsFolder(const std::string& path) const override;
  bool IsHidden(const std::string& path) const override;
  std::string FindFirst(const std::string& pattern) const override;
  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override;
  std::optional<std::uint64_t> FileLength(const std::string& path) const override;
  Status ExamineEntry(const std::string& path, EntryKind& kind) const override;
  bool SameFile(const std::string& a, const std::string& b) const override;
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override;
  Status ReadFileStart(const std::string& path, std::uint64_t count, FileStart& out) const override;
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override;
  Status WriteFile(const std::string& path, const std::string& data) override;
  Status SetFileLength(const std::string& path, std::uint64_t length) override;
  Status CopyFile(const std::string& from, const std::string& to) override;
  Status DeleteFile(const std::string& path) override;
  Status RenameFile(const std::string& from, const std::string& to) override;
  Status CreateFolder(const std::string& path) override;

 private:
  // Counts one changing operation; its failure, or ok when it goes ahead.
  Status NextChange();
  bool CurrentChangeCorrupts() const { return changes_ == corruptAt_; }
  static std::string Damaged(std::string data);

  std::unique_ptr<FileSystem> real_;
  int failAt_ = 0;
  int corruptAt_ = 0;
  int failFrom_ = 0;
  bool halfWrites_ = false;
  int changes_ = 0;
  std::set<std::string> unreadable_;
  mutable std::map<std::string, int> reads_;
};

}  // namespace pitboard::testing
