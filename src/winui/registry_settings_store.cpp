/*
 * Keeps settings as text values in the current user's registry, converting between the ANSI code
 * page and UTF-16 both ways. Read and Save build their path with KeyOf, so a saved value is found
 * again under the same names. Neither reports a failure: Read gives the default, Save just
 * returns.
 */
#include "winui/registry_settings_store.h"

#include "winui/wide_text.h"

namespace pitboard::winui {

std::wstring RegistrySettingsStore::KeyOf(const std::string& application,
                                          const std::string& section) const {
  return base_ + L"\\" + WideOfSystemText(application) + L"\\" + WideOfSystemText(section);
}

std::string RegistrySettingsStore::Read(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
  const std::wstring path = KeyOf(application, section);
  const std::wstring name = WideOfSystemText(key);
  // The value may change between asking its size and reading it: asked
  // again until it fits.
  DWORD size = 0;
  // Four tries at most, so a value that keeps growing ends in the default rather than an endless
  // loop.
  for (int attempt = 0; attempt < 4; ++attempt) {
    LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ,
                                  nullptr, nullptr, &size);
    if (status != ERROR_SUCCESS) return defaultValue;
    // One character more than reported: 12 bytes give 7 characters, and size becomes 14, the
    // buffer's capacity in bytes for the second call.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    status = RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr,
                          value.data(), &size);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return defaultValue;
    // The size counts the closing zero.
    value.resize(size / sizeof(wchar_t) > 0 ? size / sizeof(wchar_t) - 1 : 0);
    return SystemTextOfWide(value);
  }
  return defaultValue;
}

void RegistrySettingsStore::Save(const std::string& application, const std::string& section,
                                 const std::string& key, const std::string& value) {
  HKEY opened = nullptr;
  // Creates the key when it is missing and opens it otherwise, with the right to set values only.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyOf(application, section).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return;
  const std::wstring text = WideOfSystemText(value);
  // The size is in bytes and includes the closing zero: "Hello" is stored as 12.
  RegSetValueExW(opened, WideOfSystemText(key).c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
}

}  // namespace pitboard::winui
