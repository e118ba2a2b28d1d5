#include "ui/session_bus_ahead.h"

#include <system_error>

#ifdef PITBOARD_SESSION_BUS
#include <QDBusConnection>
#endif

#include "ui/ahead_thread.h"

namespace pitboard::ui {

SessionBusAhead::SessionBusAhead() {
#ifdef PITBOARD_SESSION_BUS
  // Without a thread to spare, Qt connects when it needs the bus. A bus
  // that cannot be reached is Qt's to meet when it needs it, as before.
  try {
    connector_ = StartAheadThread([] { static_cast<void>(QDBusConnection::sessionBus()); });
  } catch (const std::system_error&) {
  }
#endif
}

SessionBusAhead::~SessionBusAhead() {
  if (connector_.joinable()) connector_.join();
}

}  // namespace pitboard::ui
