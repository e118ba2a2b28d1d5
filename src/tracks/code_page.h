#pragma once

#include <cstdint>
#include <string>

namespace pitboard {

// Replaces every occurrence of the byte CharacterCode in MyString by NewChar,
// searching on after each inserted text; returns the new text, which
// MyString also holds.
std::string ChangeStringAccent(std::string& MyString, std::int16_t CharacterCode,
                               const std::string& NewChar);

// The display form of a circuit text: the accented letters of code page 437
// become the same letters of code page 1252. Same length as the argument.
std::string DosToWin(const std::string& text);

}  // namespace pitboard
