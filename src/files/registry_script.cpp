#include "files/registration.h"
#include "platform/paths.h"
#include "platform/stored_text.h"

namespace pitboard {
namespace {

constexpr const char* kLineEnd = "\r\n";

// A folder in the REGEDIT4 string form: every backslash written twice.
std::string DoubledBackslashes(const std::string& folder) {
  std::string doubled;
  for (const char c : folder) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  return doubled;
}

// The keys of one file type: its extension names the class, whose open
// command starts pitboard.exe with the file's path in double quotes.
std::string FileTypeKeys(const std::string& extension, const std::string& className,
                         const std::string& description, const std::string& doubledFolder) {
  const std::string root = "[HKEY_CLASSES_ROOT\\";
  std::string keys;
  keys += root + extension + "]" + kLineEnd;
  keys += "@=\"" + className + "\"" + kLineEnd + kLineEnd;
  keys += root + className + "]" + kLineEnd;
  keys += "@=\"" + description + "\"" + kLineEnd + kLineEnd;
  keys += root + className + "\\shell]" + kLineEnd + kLineEnd;
  keys += root + className + "\\shell\\open]" + kLineEnd;
  keys += std::string("@=\"\"") + kLineEnd + kLineEnd;
  keys += root + className + "\\shell\\open\\command]" + kLineEnd;
  keys += "@=\"" + doubledFolder + "\\\\pitboard.exe \\\"%1\\\"\"" + kLineEnd;
  return keys;
}

}  // namespace

std::string RegistryScript(const std::string& programFolder) {
  // The registry editor reads a REGEDIT4 script in the system's code page,
  // whatever code page the program that writes it has. The backslashes are
  // doubled first, in the program's text (UTF-8 in both Windows programs),
  // where no byte of another letter is one, as in a double-byte code page.
  const std::string doubled = platform::SystemTextToStoredText(DoubledBackslashes(programFolder));
  return std::string("REGEDIT4") + kLineEnd + kLineEnd +
         FileTypeKeys(".trk", "Track_List", "GP2 Track List", doubled) +
         FileTypeKeys(".trs", "Track_Set", "GP2 Track Set", doubled);
}

void RegisterWithRegistryEditor(const std::string& programFolder, FileSystem& files,
                                ProgramStarter& starter) {
  if (programFolder.empty()) return;
  // The script's presence records that the registration was done.
  const std::string scriptPath = platform::JoinPath(programFolder, kRegistryScriptName);
  if (files.IsFile(scriptPath)) return;
  if (!files.WriteFile(scriptPath, RegistryScript(programFolder)).ok()) {
    // A half-written script would stop every later start from trying again.
    // The registration is silent: a script that cannot be removed either is
    // left for the player, as nothing else can be done about it here.
    if (files.IsFile(scriptPath)) static_cast<void>(files.DeleteFile(scriptPath));
    return;
  }
  // The registry editor is started without waiting, and its outcome is
  // never examined: the script's presence already records the registration.
  static_cast<void>(starter.Start({kRegistryEditor, scriptPath}));
}

}  // namespace pitboard
