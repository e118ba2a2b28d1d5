#pragma once

namespace pitboard {

// One operation of the player: a command of the tool, an installation, a
// click or a tip in the window. While an OperationScope lives on a thread,
// what the operation reads about its files may be taken as unchanged until
// it ends: the dictionary (any profile file) is read once, and each folder
// that the letter-case lookup has to search is listed once. Entries that the
// local file system makes or removes itself are never hidden by it.
//
// Scopes nest: an inner one shares what the outermost one holds, and all of
// it is forgotten when the outermost one ends, so that the next operation
// sees the files as they are then (a dictionary edited in between counts).
// Without a scope every lookup reads afresh.
class OperationScope {
 public:
  OperationScope();
  ~OperationScope();
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;

 private:
  bool outermost_ = false;
};

}  // namespace pitboard
