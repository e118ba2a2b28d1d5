#include "app/found_circuit_search.h"

#include <utility>

namespace pitboard {

// Copies what the walk hears into the batch that waits for the window.
class FoundCircuitSearch::Listener final : public SearchListener {
 public:
  explicit Listener(FoundCircuitSearch& search) : search_(search) {}

  void Found(std::span<const FoundCircuit> circuits, std::span<const std::string> folders,
             const SearchProgress&) override {
    const std::lock_guard<std::mutex> lock(search_.mutex_);
    Batch& waiting = search_.waiting_;
    waiting.circuits.insert(waiting.circuits.end(), circuits.begin(), circuits.end());
    // The folders only grow: the new ones are copied.
    waiting.folders.insert(waiting.folders.end(),
                           folders.begin() + static_cast<std::ptrdiff_t>(waiting.folders.size()),
                           folders.end());
    if (!circuits.empty()) search_.WakeLocked();
  }

  void Skipped(const SkippedFolder&) override { ++skipped_; }

  std::size_t skipped() const { return skipped_; }

 private:
  FoundCircuitSearch& search_;
  std::size_t skipped_ = 0;
};

FoundCircuitSearch::FoundCircuitSearch(SearchRequest request, FileSystem& files,
                                       std::function<void()> wake)
    : wake_(std::move(wake)), thread_([this, request = std::move(request), &files]() mutable {
        Walk(std::move(request), files);
      }) {}

FoundCircuitSearch::~FoundCircuitSearch() {
  Cancel();
  thread_.join();
}

void FoundCircuitSearch::Cancel() { cancel_.store(true); }

void FoundCircuitSearch::Walk(SearchRequest request, FileSystem& files) {
  Listener listener(*this);
  const CircuitSearch search = SearchCircuits(request, files, &listener, &cancel_);
  const std::lock_guard<std::mutex> lock(mutex_);
  waiting_.ended = true;
  waiting_.cancelled = search.cancelled;
  if (!search.status.ok()) waiting_.failure = search.status.error();
  waiting_.skipped = search.skipped.size();
  WakeLocked();
}

void FoundCircuitSearch::WakeLocked() {
  if (woken_) return;
  woken_ = true;
  wake_();
}

FoundCircuitSearch::Batch FoundCircuitSearch::Take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  Batch taken = std::move(waiting_);
  // The folders are all of them so far, each time: a batch's circuits may
  // lie in folders numbered in an earlier one.
  waiting_ = Batch{};
  waiting_.folders = taken.folders;
  woken_ = false;
  return taken;
}

}  // namespace pitboard
