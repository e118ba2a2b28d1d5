#pragma once

#include <windows.h>

#include <string>

#include "app/user_prompts.h"

namespace pitboard::winui {

// The per-user settings store in the registry: a value of application,
// section and key is the text value key of the key
// HKEY_CURRENT_USER\<base>\application\section, base being "Software"; so
// the game folder is HKEY_CURRENT_USER\Software\Pitboard\Settings, value
// GPDir. Tests give a base of their own.
class RegistrySettingsStore final : public SettingsStore {
 public:
  explicit RegistrySettingsStore(std::wstring base = L"Software") : base_(std::move(base)) {}

  // A missing value, or one that is not a text, reads as defaultValue.
  std::string Read(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& defaultValue) override;
  void Save(const std::string& application, const std::string& section, const std::string& key,
            const std::string& value) override;

  // The registry key of application's section, under HKEY_CURRENT_USER.
  std::wstring KeyOf(const std::string& application, const std::string& section) const;

 private:
  std::wstring base_;
};

}  // namespace pitboard::winui
