#include "platform/installed_layout.h"

namespace pitboard::platform {

// The folders come from the build's install prefix (src/platform's
// CMakeLists.txt), the same values that the package's files are installed
// under.
InstalledLayout PackageLayout() {
  return {PITBOARD_INSTALLED_PROGRAM_FOLDER, PITBOARD_INSTALLED_DATA_FOLDER,
          PITBOARD_INSTALLED_MIME_TYPES_FILE};
}

}  // namespace pitboard::platform
