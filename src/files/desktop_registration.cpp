#include "files/registration.h"
#include "platform/paths.h"

namespace pitboard {
namespace {

constexpr const char* kTrackListType = "application/x-gp2-track-list";
constexpr const char* kTrackSetType = "application/x-gp2-track-set";

// One argument of an Exec key: quoted as a whole, with the characters that
// are special inside quotes escaped, and a literal % doubled so that it is no
// field code.
std::string QuotedExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

// A value of a desktop entry string key: backslashes and control characters
// escaped, which is undone before the Exec quoting is read.
std::string EscapedDesktopString(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Creates folder and every missing folder above it.
bool MakeFolders(const std::string& folder, FileSystem& files) {
  for (std::size_t pos = folder.find(platform::kDirSep, 1); pos != std::string::npos;
       pos = folder.find(platform::kDirSep, pos + 1)) {
    const std::string above = folder.substr(0, pos);
    if (!files.IsFolder(above) && !files.CreateFolder(above).ok()) return false;
  }
  return files.IsFolder(folder) || files.CreateFolder(folder).ok();
}

// Writes a whole file, leaving nothing half-written behind on failure. The
// registration is silent: a part that cannot be removed either stays, and
// nothing more can be done about it here.
bool WriteWholly(const std::string& path, const std::string& data, FileSystem& files) {
  if (files.WriteFile(path, data).ok()) return true;
  if (files.IsFile(path)) static_cast<void>(files.DeleteFile(path));
  return false;
}

}  // namespace

std::string MimeTypesXml() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kTrackListType +
         "\">\n"
         "    <comment>GP2 Track List</comment>\n"
         "    <glob pattern=\"*.trk\"/>\n"
         "  </mime-type>\n"
         "  <mime-type type=\"" +
         kTrackSetType +
         "\">\n"
         "    <comment>GP2 Track Set</comment>\n"
         "    <glob pattern=\"*.trs\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string DesktopEntry(const std::string& programPath, const std::string& iconName) {
  std::string entry = std::string(
                          "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Pitboard\n"
                          "Comment=Composes and installs Grand Prix 2 seasons\n"
                          "Exec=") +
                      EscapedDesktopString(QuotedExecArgument(programPath)) + " %f\n" +
                      "MimeType=" + kTrackListType + ";" + kTrackSetType + ";\n" +
                      "Terminal=false\n"
                      "Categories=Game;\n";
  if (!iconName.empty()) entry += "Icon=" + EscapedDesktopString(iconName) + "\n";
  return entry;
}

void RegisterWithDesktop(const std::string& dataFolder, const std::string& programPath,
                         FileSystem& files, ProgramStarter& starter) {
  if (dataFolder.empty()) return;
  const std::string applications = platform::JoinPath(dataFolder, "applications");
  // The desktop entry is written last, so its presence records a finished
  // registration.
  const std::string desktopEntry = platform::JoinPath(applications, "pitboard.desktop");
  if (files.IsFile(desktopEntry)) return;

  const std::string mime = platform::JoinPath(dataFolder, "mime");
  const std::string packages = platform::JoinPath(mime, "packages");
  if (!MakeFolders(packages, files) || !MakeFolders(applications, files)) return;
  if (!WriteWholly(platform::JoinPath(packages, "pitboard.xml"), MimeTypesXml(), files)) return;
  if (!WriteWholly(desktopEntry, DesktopEntry(programPath), files)) return;

  // The desktop's caches are refreshed without waiting, and a failure to
  // start them is no failure of the registration: the desktop also reads
  // the files written above on its own.
  static_cast<void>(starter.Start({"update-mime-database", mime}));
  static_cast<void>(starter.Start({"update-desktop-database", applications}));
}

}  // namespace pitboard
