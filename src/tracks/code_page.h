#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pitboard {

// Replaces every occurrence of the byte CharacterCode in MyString by NewChar,
// searching on after each inserted text; returns the new text, which
// MyString also holds.
std::string ChangeStringAccent(std::string& MyString, std::int16_t CharacterCode,
                               const std::string& NewChar);

// The display form of a circuit text: the accented letters of code page 437
// become the same letters of code page 1252. Same length as the argument.
std::string DosToWin(const std::string& text);
// Whether DosToWin gives text unchanged: no byte of it is one it converts.
bool DosToWinKeeps(std::string_view text);

// The byte of a circuit text that DosToWin shows as the code page 1252
// letter: the code page 437 code of a letter of the table (e acute, 0xE9,
// gives 0x82), the letter itself where DosToWin leaves that byte alone;
// nothing for a letter whose own byte DosToWin shows as another (the euro
// sign, 0x80, is C cedilla in code page 437), as no byte is shown as it.
std::optional<char> WinToDos(char letter);

}  // namespace pitboard
