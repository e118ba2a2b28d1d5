#pragma once

#include "app/window_services.h"

namespace pitboard::ui {

// The hourglass over every window of the program while busy.
class QtBusyPointer final : public BusyPointer {
 public:
  ~QtBusyPointer() override;
  void SetBusy(bool busy) override;

 private:
  bool busy_ = false;
};

}  // namespace pitboard::ui
