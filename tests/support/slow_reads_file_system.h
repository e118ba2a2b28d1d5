/*
 * Wraps another file system and delays ReadFileStart, so a test can act while a reading is under
 * way. Each such call raises a counter under a mutex, wakes the waiting threads, sleeps and only
 * then asks the wrapped system. WaitForFirstRead sleeps on the same mutex and condition until the
 * counter leaves zero. The remaining file system calls are handed on without delay or counting.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"

namespace pitboard::testing {

// Another file system whose readings of a file's start (each circuit's
// header) are slowed down, counted and told of as they begin, as on a slow
// network drive; every other call goes straight through. Safe to read from
// several threads.
class SlowReadsFileSystem final : public FileSystem {
 public:
  // Keeps only a reference, so the wrapped file system must outlive this one.
  SlowReadsFileSystem(FileSystem& real, std::chrono::milliseconds delay)
      : real_(real), delay_(delay) {}

  // Waits until the first reading has begun; false after 10 seconds.
  bool WaitForFirstRead() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before waiting, so a reading that began earlier gives true at once.
    // The time limit turns a reading that never comes into a false result instead of a hang.
    return began_.wait_for(lock, std::chrono::seconds(10), [this] { return reads_ > 0; });
  }
  // Counts readings begun, including those still asleep. The counter is atomic, so no lock is
  // needed here.
  int reads() const { return reads_.load(); }

  Status ReadFileStart(const std::string& path, std::uint64_t count,
                       FileStart& out) const override {
    {
      // The lock is needed although the counter is atomic: without it, a waiter could see zero,
      // miss the notification and only then fall asleep.
      const std::lock_guard<std::mutex> lock(mutex_);
      ++reads_;
    }
    began_.notify_all();
    // Sleeps with the mutex released, so readings on several threads overlap: four at once with a
    // delay of 50 ms take about 50 ms, not 200.
    std::this_thread::sleep_for(delay_);
    // The wrapped system is asked after the delay, so a change made during the sleep is seen by
    // this reading.
    return real_.ReadFileStart(path, count, out);
  }

  bool IsFile(const std::string& path) const override { return real_.IsFile(path); }
  bool IsFolder(const std::string& path) const override { return real_.IsFolder(path); }
  bool IsHidden(const std::string& path) const override { return real_.IsHidden(path); }
  std::string FindFirst(const std::string& pattern) const override {
    return real_.FindFirst(pattern);
  }
  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override {
    return real_.ListFolder(path);
  }
  Status ListFolderDetails(const std::string& path, bool examineFiles,
                           FolderDetails& out) const override {
    return real_.ListFolderDetails(path, examineFiles, out);
  }
  Status CreateNewFile(const std::string& path, std::string_view data) override {
    return real_.CreateNewFile(path, data);
  }
  std::optional<std::uint64_t> FileLength(const std::string& path) const override {
    return real_.FileLength(path);
  }
  Status ExamineEntry(const std::string& path, EntryKind& kind) const override {
    return real_.ExamineEntry(path, kind);
  }
  bool SameFile(const std::string& a, const std::string& b) const override {
    return real_.SameFile(a, b);
  }
  // Not slowed or counted, even when it reads from offset 0.
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override {
    return real_.ReadBytes(path, offset, count, out);
  }
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override {
    return real_.WriteBytes(path, offset, data);
  }
  Status WriteFile(const std::string& path, const std::string& data) override {
    return real_.WriteFile(path, data);
  }
  // The writer comes from the wrapped system, so its pieces do not pass through this class.
  std::unique_ptr<NewFileWriter> CreateNewFileWriter(const std::string& path,
                                                     Status& status) override {
    return real_.CreateNewFileWriter(path, status);
  }
  Status SetFileLength(const std::string& path, std::uint64_t length) override {
    return real_.SetFileLength(path, length);
  }
  Status CopyFile(const std::string& from, const std::string& to) override {
    return real_.CopyFile(from, to);
  }
  Status DeleteFile(const std::string& path) override { return real_.DeleteFile(path); }
  Status RenameFile(const std::string& from, const std::string& to) override {
    return real_.RenameFile(from, to);
  }
  Status SyncFile(const std::string& path) override { return real_.SyncFile(path); }
  Status SyncFolder(const std::string& path) override { return real_.SyncFolder(path); }
  Status CreateFolder(const std::string& path) override { return real_.CreateFolder(path); }

 private:
  FileSystem& real_;
  std::chrono::milliseconds delay_;
  // Mutable, like the two members below, because the const ReadFileStart has to lock, notify and
  // count.
  mutable std::mutex mutex_;
  mutable std::condition_variable began_;
  mutable std::atomic<int> reads_{0};
};

}  // namespace pitboard::testing
