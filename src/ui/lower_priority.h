#pragma once

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace pitboard::ui {

// Puts the calling thread below the main thread: where a thread that works
// ahead shares a processor with the main one, it takes the time in which
// the main thread waits, not the main thread's own. Failing to lower it
// changes only that. Linux sets the priority of one thread this way.
inline void LowerThisThreadsPriority() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace pitboard::ui
