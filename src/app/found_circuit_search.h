#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/circuit_search.h"
#include "catalog/found_circuit.h"
#include "platform/file_system.h"

namespace pitboard {

// A walk of a folder tree on a thread of its own, so that the window that
// asked for it goes on answering the player. What the walk finds waits here
// in batches until the window's thread takes it; wake tells the window that
// something waits. Its end cancels the walk and waits for the thread, which
// stops at the next file: closing the window or the program while a walk
// runs neither crashes nor hangs.
class FoundCircuitSearch {
 public:
  // What waits for the window: the circuits found since the last Take, the
  // folders below the root so far (numbered as FoundCircuit::folder()
  // numbers them), and, once the walk has ended, how.
  struct Batch {
    std::vector<FoundCircuit> circuits;
    std::vector<std::string> folders;
    bool ended = false;
    bool cancelled = false;
    std::string failure;  // why the root could not be walked at all
    std::size_t skipped = 0;
  };

  // Starts the walk. wake is called on the walk's thread, at most once
  // until the next Take, when circuits wait and when the walk has ended; it
  // must only post a note to the window's thread (a queued call, a posted
  // message), never touch the window. files must allow reading from another
  // thread while the window reads.
  FoundCircuitSearch(SearchRequest request, FileSystem& files, std::function<void()> wake);
  ~FoundCircuitSearch();
  FoundCircuitSearch(const FoundCircuitSearch&) = delete;
  FoundCircuitSearch& operator=(const FoundCircuitSearch&) = delete;

  // Asks the walk to stop at the next file; what it found stays.
  void Cancel();
  // On the window's thread: everything that waits.
  Batch Take();

 private:
  class Listener;
  void Walk(SearchRequest request, FileSystem& files);
  // Under mutex_: wakes the window unless a wake is already on its way.
  void WakeLocked();

  std::function<void()> wake_;
  std::atomic<bool> cancel_{false};
  std::mutex mutex_;
  Batch waiting_;
  bool woken_ = false;
  std::thread thread_;
};

}  // namespace pitboard
