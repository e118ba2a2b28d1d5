#include <optional>
#include <string_view>

#include "files/registration.h"
#include "platform/paths.h"
#include "platform/stored_text.h"
#include "platform/system_text.h"
#include "platform/utf8.h"

namespace pitboard {
namespace {

constexpr const char* kLineEnd = "\r\n";

// A folder in the registry editor's string form: every backslash written
// twice.
std::string DoubledBackslashes(std::string_view folder) {
  std::string doubled;
  for (const char c : folder) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  return doubled;
}

// A command line takes the text up to the first blank for the program, and
// Windows, finding no program there, tries each longer piece in turn
// ("C:\Program.exe" first): a path with a blank goes in double quotes.
bool HoldsBlank(std::string_view folder) {
  return folder.find_first_of(" \t") != std::string_view::npos;
}

// The keys of one file type: its extension names the class, whose open
// command starts pitboard.exe with the file's path in double quotes.
// doubledFolder is in the script's encoding, as is the result.
std::string FileTypeKeys(const std::string& extension, const std::string& className,
                         const std::string& description, const std::string& doubledFolder,
                         bool quoteProgram) {
  const std::string root = "[HKEY_CLASSES_ROOT\\";
  const std::string quote = quoteProgram ? "\\\"" : "";
  std::string keys;
  keys += root + extension + "]" + kLineEnd;
  keys += "@=\"" + className + "\"" + kLineEnd + kLineEnd;
  keys += root + className + "]" + kLineEnd;
  keys += "@=\"" + description + "\"" + kLineEnd + kLineEnd;
  keys += root + className + "\\shell]" + kLineEnd + kLineEnd;
  keys += root + className + "\\shell\\open]" + kLineEnd;
  keys += std::string("@=\"\"") + kLineEnd + kLineEnd;
  keys += root + className + "\\shell\\open\\command]" + kLineEnd;
  keys += "@=\"" + quote + doubledFolder + "\\\\pitboard.exe" + quote + " \\\"%1\\\"\"" + kLineEnd;
  return keys;
}

std::string ScriptText(const std::string& header, const std::string& doubledFolder,
                       bool quoteProgram) {
  return header + kLineEnd + kLineEnd +
         FileTypeKeys(".trk", "Track_List", "GP2 Track List", doubledFolder, quoteProgram) +
         FileTypeKeys(".trs", "Track_Set", "GP2 Track Set", doubledFolder, quoteProgram);
}

void AppendUtf16Le(std::string& out, char32_t character) {
  auto unit = [&out](char32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
  };
  if (character < 0x10000) {
    unit(character);
  } else {
    character -= 0x10000;
    unit(0xD800 + (character >> 10));
    unit(0xDC00 + (character & 0x3FF));
  }
}

// UTF-16 LE with its byte-order mark, the registry editor's Unicode text.
// A byte that is no UTF-8 becomes U+FFFD.
std::string Utf16LeWithMark(std::string_view utf8) {
  std::string out = "\xFF\xFE";
  out.reserve(2 + 2 * utf8.size());
  while (!utf8.empty()) {
    const std::optional<platform::Utf8Character> read = platform::DecodeUtf8(utf8);
    AppendUtf16Le(out, read ? read->character : 0xFFFD);
    utf8.remove_prefix(read ? read->length : 1);
  }
  return out;
}

}  // namespace

std::string RegistryScriptIn(std::string_view folderUtf8, SystemCodePage systemCodePage) {
  // The backslashes are doubled first, in UTF-8, where no byte of another
  // letter is one, as it can be in a double-byte code page.
  const std::string doubled = DoubledBackslashes(folderUtf8);
  const bool quoteProgram = HoldsBlank(folderUtf8);
  // The registry editor reads a REGEDIT4 script in the system's code page,
  // whatever code page the program that writes it has, and its Unicode
  // script whatever the system's code page is. Older editors read only the
  // first, which stays where the folder fits the code page.
  if (const std::optional<std::string> inCodePage = systemCodePage(doubled))
    return ScriptText("REGEDIT4", *inCodePage, quoteProgram);
  return Utf16LeWithMark(ScriptText("Windows Registry Editor Version 5.00", doubled, quoteProgram));
}

std::string RegistryScript(const std::string& programFolder) {
  return RegistryScriptIn(platform::SystemTextToUtf8(programFolder),
                          platform::Utf8InSystemCodePage);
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
