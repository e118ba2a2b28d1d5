#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <csignal>
#include <cstdlib>

#include "platform/interruption.h"

namespace pitboard::platform {
namespace {

volatile LONG pendingSignal = 0;
HANDLE finished = nullptr;
// Guards nest: the outermost one takes the requests and gives them back.
int depth = 0;

BOOL WINAPI NoteRequest(DWORD type) {
  const LONG signal = type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
  InterlockedCompareExchange(&pendingSignal, signal, 0);
  // Closing the console, logging off or shutting down ends the process as
  // soon as this returns: wait until the installation has put things back.
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT && finished != nullptr)
    WaitForSingleObject(finished, INFINITE);
  return TRUE;
}

}  // namespace

InterruptionGuard::InterruptionGuard() {
  if (depth++ > 0) return;
  pendingSignal = 0;
  finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(NoteRequest, TRUE);
}

InterruptionGuard::~InterruptionGuard() {
  if (--depth > 0) return;
  SetConsoleCtrlHandler(NoteRequest, FALSE);
  if (finished != nullptr) {
    SetEvent(finished);
    CloseHandle(finished);
    finished = nullptr;
  }
}

int InterruptionGuard::Pending() const { return static_cast<int>(pendingSignal); }

void EndAsInterrupted(int signal) { std::_Exit(InterruptedExitStatus(signal)); }

void EndAsCompleted() { std::exit(0); }

}  // namespace pitboard::platform
