#include "ui/ahead_thread.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace pitboard::ui {
namespace {

// Ten steps below the priority it was started with, the main thread's, as
// far as the system goes. Failing to lower it changes only that. Linux
// sets the priority of one thread this way.
void LowerThisThreadsPriority() {
#ifdef __linux__
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int niceness = getpriority(PRIO_PROCESS, self);
  if (errno == 0) setpriority(PRIO_PROCESS, self, std::min(niceness + 10, 19));
#endif
}

// Linux puts a new thread on the processor of the thread that made it, and
// at that processor's next tick the new thread can take it for a whole
// tick (4 ms at 250 Hz) while the main thread, ready to run, waits, though
// other processors are idle. Allowed every processor but the caller's, the
// new thread moves at once. With one processor, or where the processors
// cannot be read or set, it stays where it is.
void KeepOffCallersProcessor([[maybe_unused]] std::thread& thread) {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  const int here = sched_getcpu();
  if (here < 0 || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(here, &allowed);
  pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
#endif
}

// Throws std::system_error when no thread can be had.
std::thread StartAheadThread(std::function<void()> work) {
  std::thread thread([work = std::move(work)] {
    LowerThisThreadsPriority();
    work();
  });
  KeepOffCallersProcessor(thread);
  return thread;
}

}  // namespace

AheadWork::AheadWork(std::function<void()> work, AheadThread thread) {
  if (!work) return;
  try {
    thread_ = thread == AheadThread::kBelowCaller ? StartAheadThread(std::move(work))
                                                  : std::thread(std::move(work));
  } catch (const std::system_error&) {
  }
}

AheadWork::~AheadWork() { Wait(); }

void AheadWork::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace pitboard::ui
