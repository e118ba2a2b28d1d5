// Writes the desktop entry and the shared-mime-info types that the package
// installs, the same that a program registers for its user where no package
// did, with the installed program's path and the icon theme's icon name.
// Usage: write_desktop_files DESKTOP_ENTRY MIME_TYPES PROGRAM_PATH ICON_NAME

#include <cstdio>
#include <fstream>
#include <string>

#include "files/registration.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::fprintf(stderr, "write_desktop_files: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: write_desktop_files DESKTOP_ENTRY MIME_TYPES PROGRAM_PATH ICON_NAME\n");
    return 2;
  }
  const bool written = WriteText(argv[1], pitboard::DesktopEntry(argv[3], argv[4])) &&
                       WriteText(argv[2], pitboard::MimeTypesXml());
  return written ? 0 : 1;
}
