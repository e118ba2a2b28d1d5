#pragma once

#include <vector>

#include "app/window_services.h"

namespace pitboard::testing {

// Records every change of the pointer's shape: true for busy, false for
// normal.
class RecordingBusyPointer final : public BusyPointer {
 public:
  void SetBusy(bool value) override {
    calls.push_back(value);
    busy = value;
  }

  bool busy = false;
  std::vector<bool> calls;
};

}  // namespace pitboard::testing
