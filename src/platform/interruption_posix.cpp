#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/interruption.h"

namespace pitboard::platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t pendingSignal = 0;
struct sigaction earlier[3];
// Guards nest: the outermost one takes the signals and gives them back.
int depth = 0;

extern "C" void NoteSignal(int signal) {
  if (pendingSignal == 0) pendingSignal = signal;
}

}  // namespace

// A handler rather than a blocked mask: a mask holds only for the thread
// that sets it, and a window's program has threads of its toolkit too.
InterruptionGuard::InterruptionGuard() {
  if (depth++ > 0) return;
  pendingSignal = 0;
  struct sigaction noting {};
  noting.sa_handler = NoteSignal;
  sigemptyset(&noting.sa_mask);
  noting.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &noting, &earlier[i]);
}

InterruptionGuard::~InterruptionGuard() {
  if (--depth > 0) return;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &earlier[i], nullptr);
}

int InterruptionGuard::Pending() const { return pendingSignal; }

void EndAsInterrupted(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  raise(signal);
  _exit(InterruptedExitStatus(signal));
}

void EndAsCompleted() { std::exit(0); }

}  // namespace pitboard::platform
