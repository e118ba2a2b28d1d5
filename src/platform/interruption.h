#pragma once

namespace pitboard::platform {

// While it lives, a request to end the program (SIGINT, SIGTERM and SIGHUP
// here; Ctrl+C, Ctrl+Break and closing the console on Windows) does not end
// it at once but is noted, so that an installation can put the game folder
// back first. Noting is process-wide, whichever thread the request reaches.
// When the guard goes, the program's earlier handling comes back; a request
// noted and not acted on is then lost, so the caller acts on Pending().
// Guards nest: an inner one shares what the outermost one notes, so a
// command can hold one over the whole of its work and its report.
class InterruptionGuard {
 public:
  InterruptionGuard();
  ~InterruptionGuard();
  InterruptionGuard(const InterruptionGuard&) = delete;
  InterruptionGuard& operator=(const InterruptionGuard&) = delete;

  // The signal number of the first request noted (SIGINT for Ctrl+C), or 0.
  int Pending() const;
};

// The exit status of a program ended by signal: 128 + its number (130 for
// Ctrl+C), as shells report it.
inline int InterruptedExitStatus(int signal) { return 128 + signal; }

// Ends the program as the signal would have, after an installation that it
// interrupted has put everything back.
[[noreturn]] void EndAsInterrupted(int signal);

// Ends the program with success, after an installation that a request to
// end it reached only once it was complete, and that said so.
[[noreturn]] void EndAsCompleted();

}  // namespace pitboard::platform
