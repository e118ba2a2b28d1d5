#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitboard::platform {

// Texts that Pitboard keeps in files which other programs read too (the
// paths of a track list, the folder in the registry script) are the
// system's single-byte text, as older programs wrote and read them: on
// Windows the system's own ANSI code page, whatever code page the running
// program asked for in its manifest. A text that code page cannot hold is
// kept in UTF-8, so that nothing of it is lost; on reading, bytes that are
// well-formed UTF-8 and go beyond ASCII are taken for UTF-8, any others
// for that code page. Elsewhere the system's text is stored as it is.

// The bytes that store a text of the system's encoding (system_text.h).
std::string SystemTextToStoredText(std::string_view text);

// The text of the system's encoding that stored bytes hold; on Windows a
// character that the program's code page lacks becomes "?".
std::string StoredTextToSystemText(std::string_view stored);

// The bytes of a UTF-8 text in the system's own code page, for a program
// that reads nothing else (the registry editor reading a REGEDIT4 script);
// nothing where that code page lacks one of its characters, or could not
// read the bytes back as the same text. On Windows the ANSI code page of
// the system's locale; on a system set to UTF-8 for every program, only
// ASCII counts as fitting, as no older program expects UTF-8 there.
// Elsewhere, where no such program runs, code page 1252, that of Western
// Windows systems.
std::optional<std::string> Utf8InSystemCodePage(std::string_view utf8);

}  // namespace pitboard::platform
