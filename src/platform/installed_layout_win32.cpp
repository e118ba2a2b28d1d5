#include "platform/installed_layout.h"

namespace pitboard::platform {

// The Windows programs are unpacked anywhere and find everything beside
// themselves.
InstalledLayout PackageLayout() { return {}; }

}  // namespace pitboard::platform
