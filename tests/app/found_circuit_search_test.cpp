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
#include "support/slow_reads_file_system.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using namespace std::chrono_literals;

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
    SearchRequest request;
    request.root = TracksetDirIn(gameDir_);
    return request;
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
  const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
  testing::SlowReadsFileSystem files(*local, 100ms);
  Wakes wakes;
  FoundCircuitSearch search(Request(), files, wakes.Wake());
  ASSERT_TRUE(files.WaitForFirstRead()) << "no file was read";
  search.Cancel();
  const FoundCircuitSearch::Batch all = wakes.TakeUntilEnded(search);
  ASSERT_TRUE(all.ended);
  EXPECT_TRUE(all.cancelled);
  EXPECT_LT(files.reads(), 12);
}

// Closing the window, or the program, while a walk runs: the search's end
// stops the walk and waits for it, at once rather than after every file.
TEST_F(FoundCircuitSearchTest, ItsEndStopsARunningWalk) {
  const std::unique_ptr<FileSystem> local = MakeLocalFileSystem();
  testing::SlowReadsFileSystem files(*local, 100ms);
  Wakes wakes;
  const auto started = std::chrono::steady_clock::now();
  {
    FoundCircuitSearch search(Request(), files, wakes.Wake());
    ASSERT_TRUE(files.WaitForFirstRead()) << "no file was read";
  }
  EXPECT_LT(files.reads(), 12);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 12 * 100ms);
}

}  // namespace
}  // namespace pitboard
