#pragma once

#include <string>

namespace pitboard::platform {

// Where an installed package puts Pitboard's files, fixed when the programs
// are built from the install prefix. Empty where programs are not installed
// to fixed folders (Windows, where they run from wherever they were
// unpacked).
struct InstalledLayout {
  std::string programFolder;  // pitboard and pitboard-cli
  std::string dataFolder;     // language.dic
  std::string mimeTypesFile;  // the shared-mime-info file of .trk and .trs
};

// The layout of the package this program was built for.
InstalledLayout PackageLayout();

}  // namespace pitboard::platform
