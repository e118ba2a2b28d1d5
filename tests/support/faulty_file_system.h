#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::testing {

// The machine's file system with faults on demand: the n-th operation that
// changes a file fails (before touching anything) or writes damaged bytes;
// every change from the n-th on fails, as on a medium that went away; whole
// file writes stop halfway, as on a full disk; reads (and listings) of
// chosen paths fail; or the process ends at the n-th change, as a killed
// program or a power cut ends it, a write torn half-way if asked. Syncs
// count as changes: they can fail, and a program can die in one. Counts the reads of each file, and
// every changing operation, so a test can first count an operation's steps and then fail each one
// in turn.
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
  // The disk is full from the n-th change on: a write that needs room (new
  // bytes past a file's end) puts what fits, half of its new bytes, and
  // fails with "No space left on device"; writes within a file's length,
  // renames, removals and syncs need none and go ahead.
  void FullDiskFromChange(int n) { fullFrom_ = n; }
  // The process ends with std::_Exit(kKilledExitStatus) at the n-th change,
  // before it is made; with torn, a write of data first writes half of it.
  void ExitAtChange(int n, bool torn) {
    exitAt_ = n;
    tornExit_ = torn;
  }
  static constexpr int kKilledExitStatus = 86;
  // The n-th change raises signal in this process as it begins, as a
  // player's Ctrl+C at that moment would.
  void RaiseAtChange(int n, int signal) {
    raiseAt_ = n;
    signal_ = signal;
  }
  // Runs action as the n-th change begins, before it is made, as another
  // program acting at that moment would.
  void AtChange(int n, std::function<void()> action) {
    actionAt_ = n;
    action_ = std::move(action);
  }
  // Each change waits this long first, as on a slow disk.
  void SlowChanges(int milliseconds) { delayMs_ = milliseconds; }
  void FailReadsOf(const std::string& path) { unreadable_.insert(path); }
  int changes() const { return changes_; }
  // What each change was, in order: the operation's name and its path.
  const std::vector<std::string>& changeLog() const { return changeLog_; }
  // How often any file's bytes were read.
  int Reads() const {
    const std::lock_guard<std::mutex> lock(readsLock_.mutex);
    int reads = 0;
    for (const auto& [path, count] : reads_) reads += count;
    return reads;
  }
  // How often the bytes of the file at path (as given) were read.
  int ReadsOf(const std::string& path) const {
    const std::lock_guard<std::mutex> lock(readsLock_.mutex);
    const auto found = reads_.find(path);
    return found != reads_.end() ? found->second : 0;
  }

  bool IsFile(const std::string& path) const override;
  bool IsFolder(const std::string& path) const override;
  bool IsHidden(const std::string& path) const override;
  std::string FindFirst(const std::string& pattern) const override;
  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override;
  // A folder whose reads fail cannot be listed either.
  Status ListFolderDetails(const std::string& path, bool examineFiles,
                           FolderDetails& out) const override;
  std::optional<std::uint64_t> FileLength(const std::string& path) const override;
  Status ExamineEntry(const std::string& path, EntryKind& kind) const override;
  bool SameFile(const std::string& a, const std::string& b) const override;
  std::string PathAsOnDisk(const std::string& path) const override;
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override;
  Status ReadFileStart(const std::string& path, std::uint64_t count, FileStart& out) const override;
  // Counted and failed as a reading of the folder's path and name.
  Status ReadFileStartIn(const std::string& folderPath, const FolderDetails& folder,
                         const std::string& name, std::uint64_t count,
                         FileStart& out) const override;
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override;
  Status CreateNewFile(const std::string& path, std::string_view data) override;
  Status WriteFile(const std::string& path, const std::string& data) override;
  // Each piece is a change of its own: the first counts as a WriteFile
  // (which makes the file), the others as WriteBytes, the sync as a
  // SyncFile, each failed, damaged, cut short or ended at as those are;
  // its reading back counts as a read of path.
  std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path,
                                                     Status& status) override;
  Status SetFileLength(const std::string& path, std::uint64_t length) override;
  Status CopyFile(const std::string& from, const std::string& to) override;
  Status DeleteFile(const std::string& path) override;
  Status RenameFile(const std::string& from, const std::string& to) override;
  Status SyncFile(const std::string& path) override;
  Status SyncFolder(const std::string& path) override;
  Status CreateFolder(const std::string& path) override;

 private:
  class Writer;

  // Counts one changing operation; its failure, or ok when it goes ahead.
  // At the change chosen to end the process, a write (path and data given)
  // is first torn when asked.
  Status NextChange(const char* operation, const std::string& path,
                    const std::string* data = nullptr, std::uint64_t offset = 0,
                    bool whole = false);
  bool CurrentChangeCorrupts() const { return changes_ == corruptAt_; }
  bool DiskFull() const { return fullFrom_ > 0 && changes_ >= fullFrom_; }
  static std::string Damaged(std::string data);

  std::unique_ptr<FileSystem> real_;
  int failAt_ = 0;
  int corruptAt_ = 0;
  int failFrom_ = 0;
  int fullFrom_ = 0;
  bool halfWrites_ = false;
  int changes_ = 0;
  int exitAt_ = 0;
  int delayMs_ = 0;
  int raiseAt_ = 0;
  int actionAt_ = 0;
  std::function<void()> action_;
  int signal_ = 0;
  bool tornExit_ = false;
  std::vector<std::string> changeLog_;
  std::set<std::string> unreadable_;
  // Counted under a lock: a window's search reads on a thread of its own.
  // A moved file system takes a lock of its own.
  struct ReadsLock {
    ReadsLock() = default;
    ReadsLock(ReadsLock&&) noexcept {}
    ReadsLock& operator=(ReadsLock&&) noexcept { return *this; }
    std::mutex mutex;
  };
  mutable ReadsLock readsLock_;
  mutable std::map<std::string, int> reads_;
  void CountRead(const std::string& path) const {
    const std::lock_guard<std::mutex> lock(readsLock_.mutex);
    ++reads_[path];
  }
};

}  // namespace pitboard::testing
