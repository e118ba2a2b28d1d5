#pragma once

#include <functional>
#include <thread>

namespace pitboard::ui {

// Starts work on a thread of its own that works ahead of the main thread
// while the main thread waits or does other work: below the main thread's
// priority, so that where the two share a processor it takes the time in
// which the main thread waits, and away from the processor the caller runs
// on, so that it does not take that processor from the main thread. The
// caller joins it. Throws std::system_error when no thread can be had.
std::thread StartAheadThread(std::function<void()> work);

}  // namespace pitboard::ui
