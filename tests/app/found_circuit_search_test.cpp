#include "app/found_circuit_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "game/demo_game.h"
#include "game/game_folder.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using namespace std::chrono_literals;

// The machine's files, each circuit's reading slowed down, counted and
// told of as it begins, as on a slow network drive.
class SlowReads final : public FileSystem {
 public:
  explicit SlowReads(std::chrono::milliseconds delay)
      : real_(MakeLocalFileSystem()), delay_(delay) {}

  // Waits until the first reading has begun.
  void WaitForFirstRead() {
    std::unique_lock<std::mutex> lock(mutex_);
    ASSERT_TRUE(began_.wait_for(lock, 10s, [this] { return reads_ > 0; })) << "no file was read";
  }
  int reads() const { return reads_.load(); }

  Status ReadFileStart(const std::string& path, std::uint64_t count,
                       FileStart& out) const override {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ++reads_;
    }
    began_.notify_all();
    std::this_thread::sleep_for(delay_);
    return real_->ReadFileStart(path, count, out);
  }

  bool IsFile(const std::string& path) const override { return real_->IsFile(path); }
  bool IsFolder(const std::string& path) const override { return real_->IsFolder(path); }
  bool IsHidden(const std::string& path) const override { return real_->IsHidden(path); }
  std::string FindFirst(const std::string& pattern) const override {
    return real_->FindFirst(pattern);
  }
  std::optional<std::vector<FolderEntry>> ListFolder(const std::string& path) const override {
    return real_->ListFolder(path);
  }
  Status ListFolderDetails(const std::string& path, FolderDetails& out) const override {
    return real_->ListFolderDetails(path, out);
  }
  std::optional<std::uint64_t> FileLength(const std::string& path) const override {
    return real_->FileLength(path);
  }
  Status ExamineEntry(const std::string& path, EntryKind& kind) const override {
    return real_->ExamineEntry(path, kind);
  }
  bool SameFile(const std::string& a, const std::string& b) const override {
    return real_->SameFile(a, b);
  }
  Status ReadBytes(const std::string& path, std::uint64_t offset, std::uint64_t count,
                   std::string& out) const override {
    return real_->ReadBytes(path, offset, count, out);
  }
  Status WriteBytes(const std::string& path, std::uint64_t offset,
                    const std::string& data) override {
    return real_->WriteBytes(path, offset, data);
  }
  Status WriteFile(const std::string& path, const std::string& data) override {
    return real_->WriteFile(path, data);
  }
  Status SetFileLength(const std::string& path, std::uint64_t length) override {
    return real_->SetFileLength(path, length);
  }
  Status CopyFile(const std::string& from, const std::string& to) override {
    return real_->CopyFile(from, to);
  }
  Status DeleteFile(const std::string& path) override { return real_->DeleteFile(path); }
  Status RenameFile(const std::string& from, const std::string& to) override {
    return real_->RenameFile(from, to);
  }
  Status SyncFile(const std::string& path) override { return real_->SyncFile(path); }
  Status SyncFolder(const std::string& path) override { return real_->SyncFolder(path); }
  Status CreateFolder(const std::string& path) override { return real_->CreateFolder(path); }

 private:
  std::unique_ptr<FileSystem> real_;
  std::chrono::milliseconds delay_;
  mutable std::mutex mutex_;
  mutable std::condition_variable began_;
  mutable std::atomic<int> reads_{0};
};

// The wakes of a search, which a window's thread would take as posted
// notes: counted, and waited for.
class Wakes {
 public:
  std::function<void()> Wake() {
    return [this] {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++count_;
      }
      woken_.notify_all();
    };
  }
  // Takes batches as they are told of until the walk has ended.
  FoundCircuitSearch::Batch TakeUntilEnded(FoundCircuitSearch& search) {
    FoundCircuitSearch::Batch all;
    for (int tries = 0; tries < 1000 && !all.ended; ++tries) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        woken_.wait_for(lock, 10ms, [this] { return count_ > taken_; });
        taken_ = count_;
      }
      FoundCircuitSearch::Batch batch = search.Take();
      all.circuits.insert(all.circuits.end(), batch.circuits.begin(), batch.circuits.end());
      all.folders = batch.folders;
      all.ended = batch.ended;
      all.cancelled = batch.cancelled;
      all.failure = batch.failure;
    }
    return all;
  }
  int count() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  int count_ = 0;
  int taken_ = 0;
};

class FoundCircuitSearchTest : public ::testing::Test {
 protected:
  FoundCircuitSearchTest() {
    const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
    EXPECT_TRUE(MakeDemoGame(gameDir_, *files).ok());
  }

  SearchRequest Request() const {
    return {TracksetDirIn(gameDir_), Language{Edition::English, {}}, ""};
  }

  testing::TempFolder temp_;
  const std::string gameDir_ = temp_.Join("GP2");
};

TEST_F(FoundCircuitSearchTest, HandsTheCircuitsOverAndSaysWhenTheWalkEnded) {
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  Wakes wakes;
  FoundCircuitSearch search(Request(), *files, wakes.Wake());
  const FoundCircuitSearch::Batch all = wakes.TakeUntilEnded(search);
  ASSERT_TRUE(all.ended);
  EXPECT_FALSE(all.cancelled);
  EXPECT_EQ(all.failure, "");
  // The demo's trackset files are all circuits, in one folder.
  EXPECT_EQ(all.circuits.size(), 12u);
  ASSERT_EQ(all.folders.size(), 1u);
  EXPECT_EQ(all.folders[0], TracksetDirIn(gameDir_));
  // Nothing waits once all is taken.
  const FoundCircuitSearch::Batch after = search.Take();
  EXPECT_TRUE(after.circuits.empty());
  EXPECT_FALSE(after.ended);
  EXPECT_EQ(after.folders, all.folders);
}

TEST_F(FoundCircuitSearchTest, SaysWhyARootCannotBeWalked) {
  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  Wakes wakes;
  SearchRequest request = Request();
  request.root = temp_.Join("no such folder");
  FoundCircuitSearch search(request, *files, wakes.Wake());
  const FoundCircuitSearch::Batch all = wakes.TakeUntilEnded(search);
  ASSERT_TRUE(all.ended);
  EXPECT_NE(all.failure, "");
  EXPECT_TRUE(all.circuits.empty());
}

// Cancel stops the walk at the next file; what it found stays.
TEST_F(FoundCircuitSearchTest, CancelStopsTheWalkAtTheNextFile) {
  SlowReads files(100ms);
  Wakes wakes;
  FoundCircuitSearch search(Request(), files, wakes.Wake());
  files.WaitForFirstRead();
  search.Cancel();
  const FoundCircuitSearch::Batch all = wakes.TakeUntilEnded(search);
  ASSERT_TRUE(all.ended);
  EXPECT_TRUE(all.cancelled);
  EXPECT_LT(files.reads(), 12);
}

// Closing the window, or the program, while a walk runs: the search's end
// stops the walk and waits for it, at once rather than after every file.
TEST_F(FoundCircuitSearchTest, ItsEndStopsARunningWalk) {
  SlowReads files(100ms);
  Wakes wakes;
  const auto started = std::chrono::steady_clock::now();
  {
    FoundCircuitSearch search(Request(), files, wakes.Wake());
    files.WaitForFirstRead();
  }
  EXPECT_LT(files.reads(), 12);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 12 * 100ms);
}

}  // namespace
}  // namespace pitboard
