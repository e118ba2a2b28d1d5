#pragma once

#include <functional>
#include <thread>

namespace pitboard::ui {

// The thread that work ahead of the main thread runs on.
enum class AheadThread {
  // Below the caller's priority, so that where the two share a processor it
  // takes the time in which the main thread waits, and away from the
  // processor the caller runs on, so that it does not take that processor
  // from the main thread.
  kBelowCaller,
  // As any new thread, at the caller's priority on the caller's
  // processors: for work that starts threads which outlive it. A new
  // thread takes the priority and the processors of the thread that makes
  // it, and one made below the caller would stay there for the process.
  kLikeCaller,
};

// Work done on a thread of its own ahead of the main thread, while the main
// thread waits or does other work. Without a thread to spare the work is
// not done: each work here is one that its user does itself when it finds
// it undone. An empty work starts no thread. Its end waits for the work.
class AheadWork {
 public:
  explicit AheadWork(std::function<void()> work, AheadThread thread = AheadThread::kBelowCaller);
  ~AheadWork();
  AheadWork(const AheadWork&) = delete;
  AheadWork& operator=(const AheadWork&) = delete;

  // Waits until the work is done; at once when it is done or was never
  // started.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace pitboard::ui
