#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/installed_layout.h"
#include "platform/program_starter.h"

namespace pitboard {

inline constexpr const char* kRegistryScriptName = "pitboard.reg";
inline constexpr const char* kRegistryEditor = "c:\\windows\\regedit.exe";

// The registry script that associates .trk and .trs files with
// pitboard.exe in programFolder, a text of the system's encoding, on this
// system (RegistryScriptIn with Utf8InSystemCodePage).
std::string RegistryScript(const std::string& programFolder);

// The system's own code page as a script needs it: the bytes of a UTF-8
// text in it, or nothing where the code page cannot hold the text.
using SystemCodePage = std::optional<std::string> (*)(std::string_view utf8);

// The script for a program folder given in UTF-8, on a system of that code
// page, with CR LF line ends. Where the folder fits the code page, the
// REGEDIT4 script in it; else the registry editor's Unicode script
// (version 5.00, UTF-16 LE with its byte-order mark), the same keys. The
// open command puts the program's path in double quotes where the folder
// holds a blank, and leaves it bare where not, as it always was.
std::string RegistryScriptIn(std::string_view folderUtf8, SystemCodePage systemCodePage);

// Where no script exists in programFolder yet: writes it and starts the
// registry editor with its path, without waiting. Silent on failure.
void RegisterWithRegistryEditor(const std::string& programFolder, FileSystem& files,
                                ProgramStarter& starter);

// The shared-mime-info types of track lists and track sets, and the desktop
// entry of the window program at programPath, with the icon of the icon
// theme named iconName where one is given (an installed package's).
std::string MimeTypesXml();
std::string DesktopEntry(const std::string& programPath, const std::string& iconName = "");

// Where the desktop entry does not exist yet in dataFolder: writes the mime
// types and the desktop entry and asks the desktop to take them in. Silent
// on failure.
void RegisterWithDesktop(const std::string& dataFolder, const std::string& programPath,
                         FileSystem& files, ProgramStarter& starter);

// The installed package has associated the file types already: the program
// in programFolder is the package's (it runs from the package's program
// folder) and the package's shared-mime-info file is there.
bool RegisteredByPackage(const std::string& programFolder,
                         const platform::InstalledLayout& installed, const FileSystem& files);

// Associates the file types with Pitboard, the program in programFolder, the
// way this system does it, once: through a registry script in programFolder
// where there is a registry editor, else through the desktop data in
// dataFolder. Nothing happens for an empty programFolder, nor for the
// program of an installed package that registered them (RegisteredByPackage).
void RegisterLinkIn(const std::string& programFolder, const std::string& dataFolder,
                    const platform::InstalledLayout& installed, FileSystem& files,
                    ProgramStarter& starter);

// RegisterLinkIn for the running program, the user's own data folder and
// the package this program was built for.
void RegisterLink(FileSystem& files, ProgramStarter& starter);

}  // namespace pitboard
