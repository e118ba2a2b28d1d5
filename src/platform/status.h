#pragma once

#include <string>
#include <utility>

namespace pitboard {

// The outcome of an operation that can fail: empty error text means success.
// The error text is the system's reason ("Permission denied"), without the
// file name; callers name the file in their own message. The compiler warns
// of a dropped result: a caller handles it, or says why it may ignore it.
class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Failure(std::string reason) {
    Status status;
    status.error_ = reason.empty() ? std::string("unknown error") : std::move(reason);
    return status;
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

}  // namespace pitboard
