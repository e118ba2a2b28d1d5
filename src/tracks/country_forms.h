#pragma once

#include <cstdint>
#include <string>

#include "tracks/dictionary.h"

namespace pitboard {

// Form ID (1 to 5) of the country StringToTranslate in the edition of
// language: built-in rules, unless the edition's form section of the
// dictionary has a value for the country. At most one dictionary lookup
// per call, none for a form that the dictionary cannot change.
std::string TranslateAdj(const std::string& StringToTranslate, std::int16_t ID,
                         const Language& language);

}  // namespace pitboard
