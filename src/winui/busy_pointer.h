#pragma once

#include <windows.h>

#include "app/window_services.h"

namespace pitboard::winui {

// The hourglass (IDC_WAIT) while a long operation runs, which takes no
// messages until it ends; then the pointer that was there before.
class Win32BusyPointer final : public BusyPointer {
 public:
  ~Win32BusyPointer() override { SetBusy(false); }
  void SetBusy(bool busy) override;

 private:
  bool busy_ = false;
  HCURSOR before_ = nullptr;
};

}  // namespace pitboard::winui
